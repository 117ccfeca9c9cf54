/*
 * Drives the editor's main window through clicks and action requests and checks which overlays,
 * menus and help tips are open afterwards. Much of this happens later, through messages or fades,
 * so many checks run the message loop before they look. Overlays are counted by searching the
 * component tree, which shows what really exists and not what some flag claims. The fixture builds
 * a fresh instrument and editor for each test.
 */
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/browser/presets/PresetBrowserDialog.h"
#include "ui/browser/presets/SaveAsDialog.h"
#include "ui/browser/samples/SampleComboBox.h"
#include "ui/frame/Actions.h"
#include "ui/frame/window/MainWindow.h"
#include "ui/frame/window/SettingsWindow.h"
#include "ui/frame/window/WelcomePanel.h"

#include <gtest/gtest.h>

namespace
{
class MainWindow : public testing::Test
{
protected:
    // Notes each call in order, so one string shows both a missing and a doubled pause.
    struct View : OMB_Component
    {
        void pauseUpdates() override { calls += "pause "; }
        void resumeUpdates() override { calls += "resume "; }

        juce::String calls;
    };

    template <typename Overlay>
    size_t count()
    {
        return findChildren<Overlay> (open.window()).size();
    }

    juce::Button& button (const juce::String& name) { return findChild<juce::Button> (open.window(), name); }

    // Members are destroyed in reverse order: the mouse goes before the editor, and the editor
    // before the view that was registered with it.
    View view;
    OpenEditor open;
    Mouse mouse { *open.editor };
};
} // namespace

TEST_F (MainWindow, AnOverlayPausesTheViewsUntilItCloses)
{
    open.editor->registerComponent (view);

    open.request (Action::hidePresetBrowser);
    EXPECT_EQ (view.calls, "");

    open.request (Action::showWelcomePanel);
    // This request leaves the welcome panel open, so the views stay paused and aren't paused a
    // second time; only the next one closes it.
    open.request (Action::hideAllPanels);
    EXPECT_EQ (view.calls, "pause ");
    EXPECT_EQ (count<VDWelcomePanel>(), 1u);

    open.request (Action::hidePanel);
    EXPECT_EQ (view.calls, "pause resume ");
    EXPECT_EQ (count<VDWelcomePanel>(), 0u);
}

TEST_F (MainWindow, ThePresetNameTogglesTheBrowserAndSaveAndNewCloseIt)
{
    const auto clickAndCount = [this] (const char* name)
    {
        mouse.click (button (name));
        dispatchPendingMessages();
        return std::pair ((int) count<OMB_PresetBrowserDialog>(), (int) count<OMB_SaveAsDialog>());
    };

    const auto presetName = "Preset Browser Button";
    const std::pair nothing (0, 0), browser (1, 0), saveAs (0, 1);

    EXPECT_EQ (clickAndCount (presetName), browser);
    EXPECT_EQ (clickAndCount (presetName), nothing);
    EXPECT_EQ (clickAndCount (presetName), browser);
    EXPECT_EQ (clickAndCount ("New"), nothing);
    EXPECT_EQ (clickAndCount (presetName), browser);
    EXPECT_EQ (clickAndCount ("Save"), saveAs);

    // Closed by a request and not by a click, the save dialog must leave the button ready to open
    // the browser at once.
    open.request (Action::hidePanel);
    EXPECT_EQ (clickAndCount (presetName), browser);
}

TEST_F (MainWindow, TheLogoOpensTheWelcomePanelAndOnlyAClickOutsideItsBoxClosesIt)
{
    // The box reaches from (243, 35) to (717, 665). Those corners still count as inside, and a
    // click one pixel further out closes the panel.
    const std::pair<Mouse::Position, bool> clicks[] { { { 243, 35 }, false }, { { 717, 665 }, false },
                                                      { { 242, 300 }, true }, { { 718, 300 }, true },
                                                      { { 400, 666 }, true }, { { 80, 30 }, true } };

    for (const auto& [position, closes] : clicks)
    {
        // The first two clicks leave the panel open, so the same one serves until the third closes
        // it; after that each pass opens it anew.
        if (count<VDWelcomePanel>() == 0)
        {
            mouse.click (findChild<OMB_LogoButton> (open.window()));
            dispatchPendingMessages();
        }

        auto& panel = findChild<VDWelcomePanel> (open.window());
        ASSERT_TRUE (runMessageLoopUntil ([&] { return panel.isVisible(); }));

        mouse.click (panel, position);
        dispatchPendingMessages();
        EXPECT_EQ (count<VDWelcomePanel>(), closes ? 0u : 1u) << position.toString();
    }
}

TEST_F (MainWindow, TheSettingsOpenInsideTheWindowAndAClickOutsideGoesNoFurther)
{
    auto clickedThrough = false;
    // This replaces the button's own action, so a click that got through sets the flag and loads
    // no preset.
    button ("New").onClick = [&] { clickedThrough = true; };

    mouse.click (button ("settings"));
    EXPECT_TRUE (open.window().getLocalBounds().contains (findChild<juce::CallOutBox> (open.window()).getBounds()));

    // JUCE ignores what happens in a box's first moments.
    juce::Thread::sleep (210);
    // The open box is modal: the click on the button beneath counts as one outside the box, which
    // closes through the message loop.
    mouse.click (button ("New"));

    EXPECT_TRUE (runMessageLoopUntil ([&] { return count<VDSettingsWindow>() == 0; }));
    EXPECT_FALSE (clickedThrough);
}

TEST_F (MainWindow, HelpTipsFollowTheMouseUntilTheHelpMenuSwitchesThemOff)
{
    mouse.moveTo (button ("settings"));
    EXPECT_EQ (open.getShownHelp(), "Opens Brontal's settings");

    mouse.moveTo (open.window(), { { 20.0f, 300.0f } });
    EXPECT_EQ (open.getShownHelp(), "");

    mouse.click (button ("?"));
    chooseMenuItem ("Don't show me the help tips when I hover");
    mouse.moveTo (button ("glide"));
    EXPECT_EQ (open.getShownHelp(), "");

    mouse.click (button ("?"));
    chooseMenuItem ("Show me the help tips when I hover");
    mouse.moveTo (button ("glide"));
    EXPECT_EQ (open.getShownHelp(), "Glide settings for slide notes, mod wheel etc");
}

TEST_F (MainWindow, ATipShownAtOnceOutlastsTheFadeOutBeforeIt)
{
    // The fade-out of the first tip is still under way when the second appears; its end must not
    // take the new tip along.
    open.editor->showHelpTip (HelpTip::muteSynth, false);
    open.editor->hideHelpTip();
    open.editor->showHelpTip (HelpTip::muteDovix, false);

    ASSERT_TRUE (runMessageLoopUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
    EXPECT_EQ (open.getShownHelp(), "Mute Dovix");
}

// The comparison works both ways: the sample box must want the focus, and no other component below
// the window may, labels and containers included.
TEST_F (MainWindow, NoControlButTheSampleBoxTakesTheKeyboardFocus)
{
    // The sample box passes on all but its own keys, so the computer keys still play.
    for (auto* child : findChildren<juce::Component> (open.window()))
        EXPECT_EQ (child->getWantsKeyboardFocus(), dynamic_cast<OMB_SampleComboBox*> (child) != nullptr)
            << typeid (*child).name();
}

TEST_F (MainWindow, TheHelpMenuOpensAboveItsButtonShiftedLeftByTheZoomAndASecondClickOnlyClosesIt)
{
    for (const auto zoom : { 1.0f, 2.0f })
    {
        SCOPED_TRACE (zoom);
        open.editor->setZoomFactor (zoom);
        auto& help = button ("?");
        const auto target = help.getScreenBounds();

        mouse.click (help);
        const auto* menu = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (menu, nullptr);
        const auto shown = menu->getScreenBounds();

        // Shifted to the left, unless a screen too narrow for the zoomed editor keeps the menu on it.
        const auto screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (shown)->userArea;
        // At zoom 1 the menu should start 300 pixels left of the button, at zoom 2 it should start
        // 600 left.
        const auto wanted = target.getX() - (int) (300.0f * zoom);

        if (wanted + shown.getWidth() <= screen.getRight())
            EXPECT_EQ (shown.getX(), wanted);
        else
            EXPECT_LE (shown.getRight(), screen.getRight()) << "on a screen of " << screen.toString();
        EXPECT_LE (shown.getBottom(), target.getY());

        // Were the button to take it, the click would open the menu again. The button takes clicks once more when
        // the menu's answer has come back.
        mouse.click (help);
        // Both conditions are needed: a button that still ignored clicks would swallow the one at
        // the next zoom, and no menu would open.
        EXPECT_TRUE (runMessageLoopUntil (
            [&]
            {
                auto takesClicks = false, childrenTakeClicks = false;
                help.getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
                return juce::Component::getNumCurrentlyModalComponents() == 0 && takesClicks;
            }));
    }
}
