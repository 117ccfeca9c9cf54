#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Writes down what a host hears of one parameter. */
class HostLog : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostLog (juce::AudioProcessorParameter& toWatch) : parameter (toWatch) { parameter.addListener (this); }
    ~HostLog() override { parameter.removeListener (this); }

    /** What was heard since the last call, such as "begin value end". A run of values counts as one. */
    juce::String take() { return std::exchange (heard, {}).trim(); }

private:
    void parameterValueChanged (int, float) override
    {
        if (! heard.endsWith ("value"))
            heard += " value";
    }

    void parameterGestureChanged (int, bool isStarting) override { heard += isStarting ? " begin" : " end"; }

    juce::AudioProcessorParameter& parameter;
    juce::String heard;
};
