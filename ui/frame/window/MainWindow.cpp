/*
 * Places the panels and the bottom row at fixed positions, and answers the actions sent by the top
 * bar, the sound panel and the overlays it opens itself. Overlays form a stack: showOverlay pauses
 * the editor's components and pushes one, while hideTopOverlay fades out the last, removes it and
 * resumes them. The settings and glide windows stay outside that stack, as they open in the
 * call-out beside their buttons. The help label shares the bottom row and fades in and out on its
 * own.
 */
#include "ui/frame/window/MainWindow.h"

#include "icons/keyboard.h"
#include "icons/settings.h"
#include "ui/browser/presets/PresetBrowserDialog.h"
#include "ui/browser/presets/SaveAsDialog.h"
#include "ui/browser/samples/SampleToFactoryDialog.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/EditorSize.h"
#include "ui/frame/Fade.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Palette.h"
#include "ui/frame/window/SettingsWindow.h"
#include "ui/frame/window/WelcomePanel.h"
#include "ui/panels/legato/LegatoWindow.h"

namespace
{
constexpr int presetBrowserY = 50;
constexpr int bottomRowY = 671;
constexpr int bottomRowHeight = 20;

constexpr int overlayFadeInMilliseconds = 300;
constexpr int overlayFadeOutMilliseconds = 230;
constexpr int helpFadeMilliseconds = 300;
} // namespace

VDMainWindow::VDMainWindow (OMB_EditorInterface& editorToUse)
    : editor (editorToUse), legatoButton (editor, Palette::sampler, *Icons::keyboard(), "glide",
                                          OMB_ImageParameterButton::TextSide::right, HelpTip::glideSettings),
      settingsButton (editor, Palette::sampler, *Icons::settings(), "settings",
                      OMB_ImageParameterButton::TextSide::right, HelpTip::settings)
{
    // The spare row and column keep the edge covered where the zoom ends between two pixels.
    setSize (EditorSize::width + 1, EditorSize::height + 1);
    setOpaque (true);

    addAt (*this, topBar, 0, 0);
    addAt (*this, meteringPanel, 500, 70);
    addAt (*this, soundPanel, 40, 70);
    addAt (*this, compressorPanel, 730, 370);
    addAt (*this, distortionPanel, 500, 370);

    topBar.addActionListener (this);
    soundPanel.addActionListener (this);

    addBottomRow();
}

VDMainWindow::~VDMainWindow() = default;

void VDMainWindow::addBottomRow()
{
    // Children of the bottom row share one y and one height, so callers give just x and width.
    const auto add = [this] (juce::Component& child, int x, int width) {
        addAt (*this, child, { x, bottomRowY, width, bottomRowHeight });
    };

    // The label spans x 61 to 901 and so overlaps both image buttons, at 36 to 96 and 106 to 190.
    // They are added after it, which puts them in front and lets them take the clicks.
    add (helpButton, 901, 20);
    add (helpLabel, 61, 840);
    add (legatoButton, 36, 60);
    add (settingsButton, 106, 84);

    helpLabel.setJustificationType (juce::Justification::centredRight);

    legatoButton.onClick = [this] { showLegatoWindow(); };
    settingsButton.onClick = [this] { showSettings(); };
}

void VDMainWindow::paint (juce::Graphics& g)
{
    // The constructor declares the window opaque, so JUCE paints nothing behind it: this fill has
    // to cover the whole area.
    g.fillAll (Palette::background);
}

// ---- Overlays

template <typename Overlay>
void VDMainWindow::openOverlay (int y)
{
    // The listener is registered before the move, which leaves this pointer null. Without it the
    // overlay's own request to close would not arrive here.
    auto overlay = std::make_unique<Overlay> (editor);
    overlay->addActionListener (this);
    showOverlay (std::move (overlay), y, true);
}

template <typename Dialog>
void VDMainWindow::openDialog()
{
    if (browserOpen)
        hideTopOverlay();

    openOverlay<Dialog>();
    browserOpen = ! browserOpen;
}

void VDMainWindow::togglePresetBrowser()
{
    if (browserOpen)
        hideTopOverlay();
    else
        openOverlay<OMB_PresetBrowserDialog> (presetBrowserY);

    browserOpen = ! browserOpen;
}

// Actions are told apart by their text, and one that matches no branch is ignored.
void VDMainWindow::actionListenerCallback (const juce::String& action)
{
    if (action == Action::showPresetBrowser)
    {
        togglePresetBrowser();
    }
    else if (action == Action::showSaveAsDialog)
    {
        openDialog<OMB_SaveAsDialog>();
    }
    else if (action == Action::showWelcomePanel)
    {
        openOverlay<VDWelcomePanel>();
    }
    else if (action == Action::showSampleToFactoryDialog)
    {
        openDialog<OMB_SampleToFactoryDialog>();
    }
    else if (action == Action::hidePanel || action == Action::hidePresetBrowser)
    {
        browserOpen = false;
        hideTopOverlay();
    }
    else if (action == Action::hideAllPanels)
    {
        browserOpen = false;
    }
}

void VDMainWindow::showOverlay (std::unique_ptr<juce::Component> newOverlay, int y, bool animate)
{
    editor.pauseComponents();

    // The reference stays valid when the vector grows, since only the owning pointers move and not
    // the components.
    auto& overlay = *overlays.emplace_back (std::move (newOverlay));
    addAndMakeVisible (overlay);

    if (animate)
    {
        overlay.setTopLeftPosition (0, y);
        overlay.setAlpha (0.3f);
        fadeByProxy (overlay, 1.0f, overlayFadeInMilliseconds, 0.6);
    }
}

void VDMainWindow::hideTopOverlay()
{
    // With nothing open there was no pause to undo, so the components are not resumed either.
    if (overlays.empty())
        return;

    // The fade has to start first, because pop_back destroys the overlay.
    fadeByProxy (*overlays.back(), 0.0f, overlayFadeOutMilliseconds, 0.3);
    overlays.pop_back();
    editor.resumeComponents();
}

// ---- Call-outs

void VDMainWindow::showSettings()
{
    showCallOut (std::make_unique<VDSettingsWindow> (editor), settingsButton);
}

void VDMainWindow::showLegatoWindow()
{
    showCallOut (std::make_unique<OMB_LegatoWindow> (editor), legatoButton);
}

void VDMainWindow::showCallOut (std::unique_ptr<juce::Component> content, const juce::Component& opener)
{
    // The bounds are relative to the opener's parent, so the opener must be a direct child of this
    // window. The settings button at (106, 671) gives an area at (150, 666), still 84 by 20.
    callOut.open (std::move (content), opener.getBounds().translated (44, -5), *this);
}

// ---- Help

void VDMainWindow::showHelpText (const juce::String& text, bool fadeIn)
{
    // A fade-out that is still running would hide the new text when it ends.
    getAnimator().cancelAnimation (&helpLabel, false);

    helpLabel.setText (text, juce::dontSendNotification);
    // JUCE's fadeIn does nothing for a component that is already visible at full alpha, so a text
    // that is to fade in starts from zero.
    helpLabel.setAlpha (fadeIn ? 0.0f : 1.0f);
    helpLabel.setVisible (true);

    if (fadeIn)
        getAnimator().fadeIn (&helpLabel, helpFadeMilliseconds);
}

void VDMainWindow::hideHelpText()
{
    getAnimator().fadeOut (&helpLabel, helpFadeMilliseconds);
}
