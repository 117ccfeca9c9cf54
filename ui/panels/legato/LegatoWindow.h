#pragma once

#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/frame/controls/NumberDisplaySlider.h"
#include "ui/frame/controls/ParameterComboBox.h"
#include "ui/panels/legato/LegatoCurve.h"

/** The content of the glide call-out: global tuning, glide, legato, the pitch wheel's range and, where there is no
    host to give one, the tempo.
*/
class OMB_LegatoWindow : public juce::Component
{
public:
    explicit OMB_LegatoWindow (OMB_EditorInterface&);

private:
    void paint (juce::Graphics&) override;

    OMB_ParameterSlider globalTune;
    OMB_NumberDisplaySlider curveAmount;
    OMB_LegatoCurve curve;
    OMB_FadingParameterComboBox glideTime;
    OMB_ImageParameterButton legatoButton;
    OMB_NumberDisplaySliderGlobalVal bendRange;
    std::optional<OMB_NumberDisplaySlider> tempo;
};
