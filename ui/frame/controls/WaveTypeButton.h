#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"
#include "ui/frame/style/Icons.h"

/** One choice of an OMB_ParameterGroupControl: a picture of a wave and its name, 60 by 20. */
class OMB_WaveTypeButton : public UnfocusedButton, public HelpTipClient
{
public:
    OMB_WaveTypeButton (OMB_EditorInterface&, const juce::String& text, juce::Colour onColour,
                        const juce::Drawable& icon, HelpTip = HelpTip::none);

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const juce::Colour onColour;
    const TintedIconSet onIcons, offIcons;
};
