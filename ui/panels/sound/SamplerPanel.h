#pragma once

#include "ui/browser/samples/SampleEditor.h"
#include "ui/panels/sound/TunerPanel.h"

/** The sampler's tab: the sample editor above the tuner. It passes the editor's actions on. Message thread only. */
class OMB_SamplerPanel : public juce::Component, public juce::ActionBroadcaster, private juce::ActionListener
{
public:
    explicit OMB_SamplerPanel (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;

private:
    void actionListenerCallback (const juce::String& action) override { sendActionMessage (action); }

    OMB_SampleEditor sampleEditor;
    OMB_TunerPanel tuner;
};
