#pragma once

#include "ui/frame/controls/SimpleButtons.h"
#include "ui/frame/window/LogoButton.h"

class OMB_EditorInterface;

/** The overlay behind the logo: an illustration, links, the credits and the version. A click outside its box asks the
    main window to close it.
*/
class VDWelcomePanel : public juce::Component, public juce::ActionBroadcaster
{
public:
    explicit VDWelcomePanel (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void addLogos();
    void addLinks();

    const juce::Image picture;

    OMB_LogoButton logoButton;
    OMB_ImageButton makerLogoButton;

    OMB_TextButton tutorialsButton { "youtube tutorials", OMB_TextButton::Size::large };
    OMB_TextButton blogButton { "blog", OMB_TextButton::Size::large };
    OMB_TextButton communityButton { "community", OMB_TextButton::Size::large };
    OMB_TextButton supportButton { "support", OMB_TextButton::Size::large };
    OMB_ImageTextButton packsButton { "brontal packs", Palette::accent, juce::Colours::black };

    JUCE_DECLARE_NON_COPYABLE (VDWelcomePanel)
};
