#pragma once

#include "ui/frame/controls/NumberDisplaySlider.h"
#include "ui/frame/controls/ParameterADSR.h"

/** One envelope, as a curve above its five numbers. It is transparent, so that several can lie over each other. */
class OMB_EnvelopePanel : public juce::Component
{
public:
    /** The parameters of an envelope, and the module that runs it. */
    struct Source
    {
        ParameterId attack, decay, sustain, release, amount;
        OMB_ModuleId moduleId;
    };

    OMB_EnvelopePanel (OMB_EditorInterface&, const Source&, juce::Colour);

    void setCurveOpacity (float opacity) { curve.setCurveOpacity (opacity); }

    /** An inactive panel shows its bare curve. */
    void setControlsActive (bool);

private:
    OMB_NumberDisplaySlider attack, decay, sustain, release, amount;
    OMB_ParameterADSR curve;
};
