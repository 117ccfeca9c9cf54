#pragma once

#include "ui/frame/controls/ParameterLimiterSlider.h"
#include "ui/frame/controls/StereoWidthParamControl.h"
#include "ui/panels/master/MeterValueDisplay.h"
#include "ui/panels/master/SpectrumComponent.h"

/** The "master" panel: the spectrum, the output's meters and level, the limiter and the stereo width. */
class OMB_MeteringPanel : public juce::Component
{
public:
    explicit OMB_MeteringPanel (OMB_EditorInterface&);

private:
    void paint (juce::Graphics&) override;

    OMB_MeterValueDisplay readOut;
    OMB_SpectrumComponent spectrum;
    OMB_ParameterLimiterSlider limiter;
    OMB_StereoWidthParamControl stereoWidth;
};
