/*
 * Plays the processor without a host: events gather in one queue, and render cuts the time into
 * blocks, gives each block its share of the queue and joins the audio that comes out. Offsets
 * count from the start of the next render, so a note has to be queued before the render that
 * should play it. play and renderUntilSilent are built on the same queue and render.
 */
#include "tests/support/Instrument.h"

#include "core/engine/LevelManager.h"

Instrument::Instrument (double rate, int samplesPerBlock, int channels)
    : sampleRate (rate), blockSize (samplesPerBlock), block (channels, samplesPerBlock)
{
    processor.setPlayConfigDetails (0, channels, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    render (1);
}

Instrument::~Instrument()
{
    processor.releaseResources();
}

void Instrument::noteOn (int note, int offset, int velocity)
{
    send (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (velocity)), offset);
}

void Instrument::noteOff (int note, int offset)
{
    send (juce::MidiMessage::noteOff (1, note), offset);
}

StereoSignal Instrument::render (int numSamples)
{
    StereoSignal result;
    juce::MidiBuffer events;

    for (int done = 0; done < numSamples; done += blockSize)
    {
        // The last block may be shorter: with blocks of 256, 600 samples go as 256, 256 and 88.
        const auto length = std::min (blockSize, numSamples - done);
        juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), block.getNumChannels(), length);

        events.clear();
        // Events are timed from the start of their block: with done at 256, one queued for 300
        // arrives at 44.
        events.addEvents (queued, done, length, -done);

        // A host leaves whatever it likes in the buffer.
        for (int channel = 0; channel < view.getNumChannels(); ++channel)
            std::fill_n (view.getWritePointer (channel), length, 1000.0f);

        // The lock is declared in the condition, so it is held until the end of the else branch
        // and covers processBlock too.
        if (const juce::ScopedLock lock (processor.getCallbackLock()); processor.isSuspended())
            view.clear();
        else
            processor.processBlock (view, events);

        std::copy_n (view.getReadPointer (0), length, std::back_inserter (result.left));
        // With one channel this is channel 0 again, which gives both sides the same signal.
        std::copy_n (view.getReadPointer (view.getNumChannels() - 1), length, std::back_inserter (result.right));
    }

    events.clear();
    // A length of -1 takes all later events. They move back by what was rendered: after 12000
    // samples, a note-off queued for 48000 waits at 36000.
    events.addEvents (queued, numSamples, -1, -numSamples);
    queued.swapWith (events);
    return result;
}

StereoSignal Instrument::play (int note, double holdSeconds, double tailSeconds)
{
    noteOn (note);
    noteOff (note, juce::roundToInt (holdSeconds * sampleRate));
    return renderSeconds (holdSeconds + tailSeconds);
}

bool Instrument::renderUntilSilent (double limitSeconds)
{
    constexpr double step = 0.05;

    for (auto seconds = 0.0; seconds < limitSeconds; seconds += step)
    {
        renderSeconds (step);

        // Silence before an event that is still queued does not count, as that event may start a
        // note.
        if (queued.isEmpty() && ! static_cast<OMB_LevelManager_Veldo&> (engine()).isSounding())
            return true;
    }

    return false;
}

juce::MemoryBlock Instrument::getState()
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void Instrument::setState (const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}
