#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"

/** An on/off switch whose thumb slides from one end of its track to the other. */
class OMB_ToggleSwitch : public UnfocusedButton, public HelpTipClient, private juce::Timer
{
public:
    struct Layout
    {
        int switchWidth = 38; ///< With 0, the switch takes the whole width, unless the text is beside it.
        float switchHeight = 16.0f;
        float thumbDiameter = 12.0f;
        float thumbInset = 2.0f;
        float textGap = 7.0f;
        bool textLeft = false; ///< Otherwise above.
    };

    OMB_ToggleSwitch (OMB_EditorInterface&, const juce::String& text, HelpTip = HelpTip::none);

    Layout layout;

    /** From 0, off, to 1, on. */
    float getThumbPosition() const noexcept { return thumbPosition; }

private:
    void buttonStateChanged() override;
    void timerCallback() override;
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    /** Each of these returns the place of the switch. */
    juce::Rectangle<float> drawTextAbove (juce::Graphics&) const;
    juce::Rectangle<float> drawTextBeside (juce::Graphics&) const;
    juce::Rectangle<float> placeAlone() const;

    void drawSwitch (juce::Graphics&, juce::Rectangle<float> track) const;

    float thumbPosition = 0.0f, thumbTarget = 0.0f;
};
