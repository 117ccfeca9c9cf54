#pragma once

#include "core/common/Relaxed.h"
#include "core/messaging/MessageBroadcaster.h"

#include <juce_audio_formats/juce_audio_formats.h>

class OMB_LevelManagerInterface;
class OMB_PresetManager;

/** The recorder. Once armed, it writes the next sound, from its start to its silence, to a WAV file in Recordings.

    Arming opens the take's file on the message thread. The audio thread only copies chunks into the take's FIFO and
    marks where the sound starts and ends; the writer thread moves the audio to the disk, completes the file and gives
    it its final name. A take never replaces another file.

    It announces recordingArmed, recordingDisarmed, recordingStarted and recordingWritten, all on the message thread,
    take by take in the order in which the recorder's state changed.
*/
class OMB_AudioFileRender : public OMB_MessageBroadcaster, private OMB_MessageListener, private juce::TimeSliceClient
{
public:
    OMB_AudioFileRender (OMB_LevelManagerInterface&, OMB_PresetManager&);

    /** A take that is under way is completed under its first name. */
    ~OMB_AudioFileRender() override;

    /** The rate of the next take. Any thread. */
    void setSampleRate (float newRate) noexcept { sampleRate = newRate; }

    /** Message thread. Arms the recorder, or disarms it and drops a take that is under way. */
    void toggleRecording();

    /** Message thread. Disarms the recorder, and deletes both a take that is under way and the last finished one. */
    void cancel();

    /** Any thread. Armed from the click until the sound that it waits for has ended. */
    bool isArmed() const noexcept { return live.load() != nullptr; }
    bool isWriting() const noexcept { return writing; }

    /** Audio thread. Appends a chunk to the take, if there is one. A lone channel goes to both sides. Takes no lock
        and allocates nothing. */
    void writeBlock (const juce::AudioBuffer<float>& chunk);

private:
    struct Take;
    using Takes = std::vector<std::unique_ptr<Take>>;

    void onMessage (const OMB_Message&) override;
    int useTimeSlice() override;

    std::unique_ptr<Take> openTake (const juce::String& presetName) const;

    /** The thread that has claimed the take. Writes what the FIFO holds and, once the sound has ended or the recorder
        is closing, completes the file; returns whether it did. */
    bool drainAndComplete (Take&, bool closing);

    /** Under the lock. Posts what is due, take by take, and moves the takes that are done into the list. */
    void announce (Takes& done);

    /** After taking a take from the audio thread: until this returns, the audio thread may still be using it. */
    void waitForAudioThread() const;

    OMB_PresetManager& presetManager;
    juce::TimeSliceThread writerThread { "OMB_AudioFileRender_Thread" };

    omb::Relaxed<float> sampleRate { 44100.0f };

    // What the audio thread sees: the armed take, and whether it is inside a call that uses it.
    std::atomic<Take*> live { nullptr };
    std::atomic<bool> audioInside { false }, writing { false };

    // Guards the list and what the message thread and the writer thread share of each take. The audio thread never
    // takes it, and no file is written while it is held.
    juce::CriticalSection takeLock;
    Takes takes; ///< In the order in which they were armed.
    juce::File lastWritten;

    MessageSubscription engineMessages;

    JUCE_DECLARE_NON_COPYABLE (OMB_AudioFileRender)
};
