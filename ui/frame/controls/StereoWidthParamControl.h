#pragma once

#include "ui/frame/controls/ParameterSlider.h"

/** The master stereo width, drawn as a fan that closes as the parameter rises. */
class OMB_StereoWidthParamControl : public VerticalDragSlider
{
public:
    explicit OMB_StereoWidthParamControl (OMB_EditorInterface&);

private:
    void paint (juce::Graphics&) override;
    void drawFan (juce::Graphics&, float closure) const;
};
