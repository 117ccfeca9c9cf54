#pragma once

#include "ui/frame/controls/BoxDisplaySlider.h"
#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/frame/controls/ParameterComboBox.h"
#include "ui/frame/controls/ParameterMeterSlider.h"
#include "ui/panels/sound/FilterResponse.h"

/** The strip under the sound panel's tabs: the filter on the left and the mixer on the right. */
class OMB_SoundLowerPanel : public juce::Component
{
public:
    explicit OMB_SoundLowerPanel (OMB_EditorInterface&);
    ~OMB_SoundLowerPanel() override;

private:
    void fillFilterTypeMenu();
    void paint (juce::Graphics&) override;

    HelpTipClient bareArea;

    OMB_FilterTypePopLnf filterTypeLook;
    OMB_ParameterComboBox filterType;
    OMB_BoxDisplaySlider cutoff, resonance;
    OMB_ImageParameterButton track;
    OMB_FilterResponseContainer response;
    OMB_BoxDisplaySlider synthDryWet, samplerDryWet;

    OMB_ParameterMeterSlider synthMeter, samplerMeter, dovixMeter;
    OMB_ImageParameterButton synthMute, samplerMute, dovixMute;
};
