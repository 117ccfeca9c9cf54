#pragma once

#include "ui/frame/controls/ToggleSwitch.h"
#include "ui/frame/controls/XYParamControl.h"
#include "ui/panels/sound/DovixDisplay.h"
#include "ui/panels/sound/DovixKeyboard.h"

/** The "dovix" tab: two pads over a picture of the sub oscillator's partials, its keyboards, and the switch for its
    second mode. */
class OMB_SubPanel : public juce::Component
{
public:
    explicit OMB_SubPanel (OMB_EditorInterface&);

private:
    int getGridX (float hertz) const;
    void setVersion2 (bool isOn);

    void paint (juce::Graphics&) override;
    void drawGrid (juce::Graphics&) const;

    OMB_EditorInterface& editor;
    OMB_DovixDisplay display { editor };
    OMB_XYParamControl lows, harmonics;
    OMB_DovixKeyboard keyboard { editor };
    OMB_ToggleSwitch version2 { editor, "Dovix II", HelpTip::dovix2 };
};
