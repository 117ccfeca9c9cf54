#pragma once

#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/HelpTipClient.h"

/** Plots the filter's response. A drag sets the cutoff across it and the resonance up it. */
class OMB_FilterResponse : public juce::Component
{
public:
    explicit OMB_FilterResponse (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;
    void resized() override { update(); }
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void update();
    juce::Point<float> getHandlePoint (float cutoffValue) const;
    void drawHandle (juce::Graphics&) const;

    std::vector<float> curveY; ///< One for each column of pixels.
    bool isLowPass = true, hasOutline = true, isOverHandle = false;

    HelpTipClient helpTip;
    ParameterBinding cutoff, resonance, type;
};

/** The captioned box around the response. */
class OMB_FilterResponseContainer : public juce::Component
{
public:
    explicit OMB_FilterResponseContainer (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;

private:
    OMB_FilterResponse response;
};
