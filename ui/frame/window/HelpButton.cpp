/*
 * Shows a menu of help links above a round button and acts on the item chosen. A click builds the
 * menu afresh and opens it without blocking. Its result comes back later to openHelpLink, which
 * opens a page or flips the help tip setting. The button ignores the mouse from the opening of the
 * menu until that call, so every way through openHelpLink has to end by switching the mouse on
 * again.
 */
#include "ui/frame/window/HelpButton.h"

#include "core/settings/ModelManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Links.h"
#include "ui/frame/controls/PopItems.h"

// The values are the menu's result codes, not positions. They start at 1 because JUCE returns 0
// for a menu that is dismissed without a choice.
enum class HelpButton::MenuItem
{
    walkthrough = 1,
    tutorial = 2,
    community = 3,
    support = 4,
    toggleHelpTips = 5,
    quickTips = 6
};

namespace
{
const juce::Colour discColour { 0xff3a3a3a };
} // namespace

HelpButton::HelpButton (OMB_EditorInterface& editorToUse) : OMB_CircleButton ("?"), editor (editorToUse)
{
    setColour (juce::TextButton::buttonColourId, discColour);
    setClickingTogglesState (true);
    onClick = [this] { showHelpMenu(); };
}

void HelpButton::showHelpMenu()
{
    // The button is at the right edge, and the menu is to lie over the editor.
    const auto shift = (int) (300.0f * editor.getZoomFactor());

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withTargetScreenArea (getScreenBounds().translated (-shift, 0))
                             .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::upwards);

    // A second click is to close the menu, not to open it again.
    setInterceptsMouseClicks (false, false);

    // The menu outlives this call, and the button may be deleted before the result arrives, hence
    // the safe pointer.
    createHelpMenu().showMenuAsync (options,
                                    [button = SafePointer (this)] (int result)
                                    {
                                        if (button != nullptr)
                                            button->openHelpLink ((MenuItem) result);
                                    });
}

juce::PopupMenu HelpButton::createHelpMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&helpMenuLookAndFeel);

    const auto addLink = [&menu] (MenuItem item, const char* label)
    { menu.addItem (OMB_TextWithLinkPopItem ((int) item, label)); };

    menu.addSectionHeader ("Need help with Brontal?");
    addLink (MenuItem::walkthrough, "Watch Brontal walk-through videos on youtube");
    addLink (MenuItem::tutorial, "Watch \"Recreate Korvane - Floating\" on youtube");
    addLink (MenuItem::quickTips, "See Brontal quick tips on Instagram");
    addLink (MenuItem::community, "Visit help forum, the OMB team is there daily");
    addLink (MenuItem::support, "Found a bug? Let us know and we'll fix it");
    menu.addSeparator();
    // The label names what a click will do, so it is the opposite of the current setting.
    menu.addItem ((int) MenuItem::toggleHelpTips, editor.getModelManager().isOn (Setting::helpTips)
                                                      ? "Don't show me the help tips when I hover"
                                                      : "Show me the help tips when I hover");
    return menu;
}

void HelpButton::openHelpLink (MenuItem item)
{
    auto& settings = editor.getModelManager();

    // A dismissed menu gives 0, which matches no case and goes straight on to the line that
    // restores the mouse.
    switch (item)
    {
        case MenuItem::walkthrough: openLink (BuildSettings::walkthroughUrl); break;
        case MenuItem::tutorial: openLink (BuildSettings::tutorialUrl); break;
        case MenuItem::community: openLink (BuildSettings::communityUrl); break;
        case MenuItem::support: openLink (BuildSettings::supportUrl); break;
        case MenuItem::quickTips: openLink (BuildSettings::quickTipsUrl); break;
        case MenuItem::toggleHelpTips:
            settings.setAndSave (Setting::helpTips, ! settings.isOn (Setting::helpTips));
            break;
    }

    setInterceptsMouseClicks (true, true);
}
