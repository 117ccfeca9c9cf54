#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/ParameterBinding.h"

/** Where a frequency lies on a logarithmic axis that spans the dovix's range, 30 to 260 Hz, between two x. */
int getDovixAxisX (float hertz, int left, int right);

/** Draws the partial that the dovix plays, and its three overtones, as bars. It has no background. */
class OMB_DovixDisplay : public juce::Component, private PollingView
{
public:
    explicit OMB_DovixDisplay (OMB_EditorInterface&);

    float getXForFrequency (float hertz) const;
    float getYForLevel (float decibels) const;

private:
    void poll() override;
    void paint (juce::Graphics&) override;
    void drawBar (juce::Graphics&, float hertz, float decibels) const;

    OMB_EditorInterface& editor;
    int pitchClass = 0;
    ParameterBinding intensity, overtonesLevel, subLevel;
};
