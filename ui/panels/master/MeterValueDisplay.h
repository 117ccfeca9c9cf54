#pragma once

#include "ui/frame/Mixins.h"
#include "ui/frame/style/HelpTipClient.h"

/** "+12", "+5.0", "-0.0" or "-24"; from -100 dB down, a tab and minus infinity. */
juce::String formatDecibelText (float decibels);

/** Reads out the output's held peak and its level, in decibels. A click resets the peak. */
class OMB_MeterValueDisplay : public juce::Component, public OMB_Component, private juce::Timer
{
public:
    explicit OMB_MeterValueDisplay (OMB_EditorInterface&);

private:
    void resumeUpdates() override;
    void pauseUpdates() override { stopTimer(); }
    void timerCallback() override;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    OMB_EditorInterface& editor;
    HelpTipClient helpTip { editor, *this, HelpTip::peakReadOut };
    float level = 0.0f, heldPeak = 0.0f; ///< As gains.
    float highlight = 0.0f;
};
