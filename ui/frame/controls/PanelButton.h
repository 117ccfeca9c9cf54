#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/Icons.h"

/** A tab of 90 by 60. When a click leaves it on, it sends its text as an action message. */
class OMB_PanelButton : public UnfocusedButton, public juce::ActionBroadcaster
{
public:
    /** What is white in the icon takes the colour. */
    OMB_PanelButton (const juce::String& text, juce::Colour, const juce::Drawable& icon);

private:
    using Button::clicked;
    void clicked() override;
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const juce::Colour colour;
    const Icon icon;
};
