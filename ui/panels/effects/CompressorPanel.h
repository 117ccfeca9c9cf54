#pragma once

#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/panels/effects/CompressorVisualizer.h"
#include "ui/panels/effects/EffectPanel.h"

/** The compressor's panel. It must live as long as the editor, with which it registers its chart. */
class OMB_CompressorPanel : public EffectPanel
{
public:
    explicit OMB_CompressorPanel (OMB_EditorInterface&);

private:
    OMB_ImageParameterButton sidechainButton;
    OMB_CompressorVisualizer chart;
};
