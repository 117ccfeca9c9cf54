#pragma once

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/Processor.h"
#include "tests/support/Signals.h"

struct StereoSignal
{
    Signal left, right;
};

/** A real processor, played as a host plays it, on the current test's library. */
class Instrument
{
public:
    /** Prepares the processor and renders the block that fades in. */
    explicit Instrument (double rate = 48000.0, int samplesPerBlock = 256, int channels = 2);
    ~Instrument();

    OMB_LevelManagerInterface& engine() { return processor.getLevelManager(); }
    OMB_Parameter& parameter (ParameterId id) { return processor.getParameterManager().getParameter (id); }

    /** As the editor sets them, with the host told. */
    void setNormalised (ParameterId id, float value) { processor.getParameterManager().setParameterValue (id, value); }
    void setReal (ParameterId id, float value) { setNormalised (id, parameter (id).range.convertTo0to1 (value)); }

    /** Queues an event for the given number of samples after the start of the next render. */
    void send (const juce::MidiMessage& message, int offset = 0) { queued.addEvent (message, offset); }
    void noteOn (int note, int offset = 0, int velocity = 100);
    void noteOff (int note, int offset = 0);

    /** In blocks, under the callback lock, and silent while processing is suspended. A mono output fills both sides.
        Any one thread at a time may queue and render. */
    StereoSignal render (int numSamples);
    StereoSignal renderSeconds (double seconds) { return render (juce::roundToInt (seconds * sampleRate)); }

    /** Holds a note, releases it, and goes on for the length of its tail. */
    StereoSignal play (int note, double holdSeconds, double tailSeconds = 0.0);

    /** Renders until the voice has fallen silent; false if it has not within the limit. */
    [[nodiscard]] bool renderUntilSilent (double limitSeconds = 30.0);

    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock&);

    const double sampleRate;
    const int blockSize;
    VeldoAudioProcessor processor;

private:
    juce::AudioBuffer<float> block;
    juce::MidiBuffer queued;
};
