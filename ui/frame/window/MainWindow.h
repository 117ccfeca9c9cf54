#pragma once

#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/frame/style/HelpTipClient.h"
#include "ui/frame/window/CallOut.h"
#include "ui/frame/window/HelpButton.h"
#include "ui/frame/window/TopBar.h"
#include "ui/panels/effects/CompressorPanel.h"
#include "ui/panels/effects/DistortionPanel.h"
#include "ui/panels/master/MeteringPanel.h"
#include "ui/panels/sound/SoundPanel.h"

class OMB_EditorInterface;

/** The editor's content, on the unscaled grid: the top bar, the panels and the bottom row. It also opens and closes
    whatever appears above them, at the request of an Action. Message thread only.
*/
class VDMainWindow : public juce::Component, public juce::ActionListener
{
public:
    explicit VDMainWindow (OMB_EditorInterface&);
    ~VDMainWindow() override;

    void actionListenerCallback (const juce::String& action) override;

    /** Pauses the views, and puts the overlay above everything else. Only an animated one is moved to y. */
    void showOverlay (std::unique_ptr<juce::Component>, int y, bool animate);

    /** Resumes the views, even when further overlays stay open. */
    void hideTopOverlay();

    void showHelpText (const juce::String&, bool fadeIn);
    void hideHelpText();

    void paint (juce::Graphics&) override;

private:
    void addBottomRow();

    template <typename Overlay>
    void openOverlay (int y = 0);

    /** An overlay that takes the place of the preset browser. */
    template <typename Dialog>
    void openDialog();

    void togglePresetBrowser();

    void showSettings();
    void showLegatoWindow();
    void showCallOut (std::unique_ptr<juce::Component> content, const juce::Component& opener);

    OMB_EditorInterface& editor;
    juce::TooltipWindow tooltipWindow;
    HelpTipClient bareArea { editor, *this };

    VDTopBar topBar { editor };
    OMB_MeteringPanel meteringPanel { editor };
    OMB_SoundPanel soundPanel { editor };
    OMB_CompressorPanel compressorPanel { editor };
    OMB_DistortionPanel distortionPanel { editor };

    juce::Label helpLabel { "Help Label" };
    HelpButton helpButton { editor };
    OMB_ImageParameterButton legatoButton, settingsButton;

    std::vector<std::unique_ptr<juce::Component>> overlays; ///< The last one is on top.
    bool browserOpen = false;
    CallOut callOut;

    JUCE_DECLARE_NON_COPYABLE (VDMainWindow)
};
