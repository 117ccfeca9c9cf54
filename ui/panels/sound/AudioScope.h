#pragma once

#include "core/monitors/TriggeredScope.h"
#include "ui/frame/Mixins.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_EditorInterface;

/** Shows the synth's waveform on the processor's oscilloscope, which works only while this view is not paused. */
class OMB_AudioScope : public OMB_Component, public juce::Component, private juce::Timer
{
public:
    explicit OMB_AudioScope (OMB_EditorInterface&);
    ~OMB_AudioScope() override;

    void resumeUpdates() override;
    void pauseUpdates() override;

    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    TriggeredScope& scope;
    TriggeredScope::Settings settings;
    juce::Image picture, nextPicture;
    float paintedScale = 1.0f;
};
