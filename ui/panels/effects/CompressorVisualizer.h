#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/HelpTipClient.h"

/** A strip chart of the compressor's input level and gain, newest at the left. A drag anywhere moves the threshold. */
class OMB_CompressorVisualizer : public juce::Component, public PollingView
{
public:
    explicit OMB_CompressorVisualizer (OMB_EditorInterface&);

private:
    /** On the threshold's own scale. */
    float yOf (float decibels) const;

    void poll() override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override { threshold.beginGesture(); }
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { threshold.endGesture(); }
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    HelpTipClient helpTip { editor, *this, HelpTip::compressorThreshold };
    juce::Image history { juce::Image::ARGB, 1, 1, true };
    float previousGainY = 0.0f;
    // The line moves with the chart's next tick.
    ParameterBinding threshold { editor, ParameterId::compressorThreshold };
};
