#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/ParameterBinding.h"

/** A glowing ring that swells with the distortion's output, and warms with its crunch. */
class OMB_DistortVisual : public juce::Component, private PollingView
{
public:
    struct Ring
    {
        /** Takes the module's linear output level, and the normalised crunch. */
        Ring (float outputLevel, float crunch);

        float diameter, weight, opacity;
        juce::Colour colour;
    };

    explicit OMB_DistortVisual (OMB_EditorInterface&);

private:
    void poll() override;
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    float outputLevel = 0.0f;
    ParameterBinding crunch { editor, ParameterId::distortionCrunch, [this] (const auto&) { repaint(); } };
};
