#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class OMB_LevelManagerInterface;

/** Turns notes and pitch bend, on any channel, into calls on the engine, and ignores the rest. Audio thread. */
class OMB_MidiProcessor
{
public:
    explicit OMB_MidiProcessor (OMB_LevelManagerInterface& engineToPlay) : engine (engineToPlay) {}

    /** The offset counts from the start of the next chunk. */
    void processMidiMessage (const juce::MidiMessage&, int sampleOffset);

private:
    int getNote (const juce::MidiMessage&) const;

    OMB_LevelManagerInterface& engine;
};
