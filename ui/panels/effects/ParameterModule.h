#pragma once

#include "ui/frame/Mixins.h"
#include "ui/frame/controls/ParameterBinding.h"

/** Dims a set of controls while the parameter that switches their module on is 0. */
class OMB_ParameterModule : private juce::Timer
{
public:
    OMB_ParameterModule (OMB_EditorInterface&, ParameterId moduleSwitch);

    /** The component takes on the present fade. It must last as long as this object is in use. */
    void addFadingComponent (OMB_FadingComponent&);

private:
    void switchChanged (const ParameterBinding::Change&);
    void timerCallback() override;
    void applyFade (float);

    juce::Array<OMB_FadingComponent*> fadingComponents;
    float fadeValue = 0.0f, fadeTarget = 0.0f;
    ParameterBinding binding;
};
