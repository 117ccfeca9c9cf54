#pragma once

#include "ui/frame/controls/NumberDisplaySlider.h"
#include "ui/frame/controls/ParameterComboBox.h"
#include "ui/panels/effects/DistortVisual.h"
#include "ui/panels/effects/EffectPanel.h"

/** The distortion's panel. The crunch slider is named after what it does in the chosen type. */
class OMB_DistortionPanel : public EffectPanel
{
public:
    explicit OMB_DistortionPanel (OMB_EditorInterface&);

private:
    OMB_DistortVisual ring;
    OMB_FadingParameterComboBox typeBox;
    OMB_NumberDisplaySlider lowCut, highCut;
    ParameterBinding type;
};
