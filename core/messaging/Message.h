#pragma once

#include <juce_events/juce_events.h>

#include <array>

enum class MessageType
{
    none = 0,
    sampleLoaded = 1,        ///< Engine. Value 0: the sample's uuid.
    presetNameChanged = 2,   ///< Nothing posts it; the top bar and the preset browser would follow it.
    presetChangeBegan = 3,   ///< Preset manager.
    presetChangeEnded = 4,   ///< Preset manager.
    presetsRescanned = 5,    ///< Preset manager.
    presetRenamed = 6,       ///< Nothing posts it; the top bar would follow it.
    samplerCleared = 7,      ///< Engine.
    sampleRecordStored = 8,  ///< Engine.
    recordingArmed = 9,      ///< Recorder.
    recordingDisarmed = 10,  ///< Recorder. Value 0: the TakeProblem. Value 1: the path of the take on offer again.
    recordingStarted = 11,   ///< Recorder.
    recordingWritten = 12,   ///< Recorder. Value 0: the file's full path. Value 1: the TakeProblem.
    soundStarted = 13,       ///< Engine, on the audio thread. Value 0: the note number.
    soundStopped = 14,       ///< Engine, on the audio thread.
    bankImageChanged = 15,   ///< Pack manager.
    sampleListChanged = 16,  ///< Sample manager.
    waveformViewChanged = 17 ///< Waveform view. Values 0 to 2: start and end in seconds, visible fraction.
};

/** An event that one service announces to the others. */
class OMB_Message : public juce::Message
{
public:
    template <typename... Values>
    explicit OMB_Message (MessageType messageType = MessageType::none, const Values&... leadingValues)
        : type (messageType)
    {
        static_assert (sizeof...(Values) <= maxValues);
        [[maybe_unused]] size_t next = 0;
        ((values[next++] = leadingValues), ...);
    }

    OMB_Message (const OMB_Message& other) : juce::Message(), type (other.type), values (other.values) {}

    /** As many as the message that says most needs. */
    static constexpr size_t maxValues = 3;

    MessageType type;
    bool deliverToSynchronousListeners = false;
    std::array<juce::var, maxValues> values { 0, 0, 0 };
};

class OMB_MessageListener
{
public:
    virtual ~OMB_MessageListener() = default;

    /** On a synchronous list this runs on the poster's thread, which may be the audio thread: be quick, and never
        wait for another thread. */
    virtual void onMessage (const OMB_Message&) = 0;
};
