#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

/** Short MIDI messages on their way to the audio thread. Any thread may push; one thread at a time hands them over.

    JUCE's collector forgets whatever has waited for longer than 32 blocks, so a key let go while the device stalls
    would hold its note for ever. Messages wait here instead, and reach the collector only as a block begins. */
class MidiQueue
{
public:
    /** The processor plays nothing longer. */
    static constexpr int maxMessageBytes = 3;
    static constexpr int capacity = 1024;

    /** Any thread. False when the message is too long, or the queue is full because no device has drained it. */
    bool push (const juce::MidiMessage&);

    /** Moves every message into the collector. One that has waited for longer than longestWait seconds, at the
        time now, was held up by the device and is moved up to that wait: it plays in the coming block. */
    void handOver (juce::MidiMessageCollector&, double now, double longestWait);

    /** Forgets every message, as a device that starts afresh does. */
    void discard();

private:
    struct Message
    {
        double time = 0.0;
        std::array<juce::uint8, maxMessageBytes> bytes {};
        int size = 0;
    };

    std::array<Message, capacity> messages;
    juce::AbstractFifo fifo { capacity };

    // Only between the threads that push: the audio thread never takes it.
    juce::SpinLock pushing;
};

/** The holder's player, whose messages all reach the processor however late its device's next block comes. */
class QueuingPlayer final : public juce::AudioProcessorPlayer
{
public:
    QueuingPlayer();

    /** Any thread. Has the next block play the message. */
    void addMessageToQueue (const juce::MidiMessage&);

    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart (juce::AudioIODevice*) override;
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        addMessageToQueue (message);
    }

private:
    MidiQueue queue;
    double deviceRate = 44100.0;
};
