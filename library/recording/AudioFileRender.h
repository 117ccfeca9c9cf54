#pragma once

#include "core/common/Relaxed.h"
#include "core/messaging/MessageBroadcaster.h"
#include "library/recording/TakeFile.h"

class OMB_LevelManagerInterface;
class OMB_PresetManager;

/** What the end of a take says went wrong, beside the take. */
enum class TakeProblem
{
    none = 0,
    diskFull = 1,      ///< The disk filled: the take holds what reached it before.
    diskTooSlow = 2,   ///< The disk fell so far behind that audio was lost on the way to it.
    tooLong = 3,       ///< The take reached the most that a WAV file holds, and ended there.
    cannotMakeFile = 4 ///< Recordings cannot be written: there is no take.
};

/** The recorder. Once armed, it writes the next sound, from its start to its silence, to a WAV file in Recordings.

    Arming makes the take's file, with its header, and its FIFO on the message thread. The audio thread only copies
    chunks into the FIFO and marks where the sound starts and ends; the writer thread moves the audio to the disk,
    completes the file and gives it its final name. A take never replaces another file. As it starts, the writer
    thread mends the takes that a crash cut off.

    It announces recordingArmed, recordingStarted, and then recordingWritten or recordingDisarmed, all on the message
    thread, take by take in the order in which they were armed: a take says nothing until the one before has ended.
*/
class OMB_AudioFileRender : public OMB_MessageBroadcaster, private OMB_MessageListener, private juce::TimeSliceClient
{
public:
    /** A take ends once it holds the longest take's frames: as many as a WAV file holds, or fewer in a test. */
    OMB_AudioFileRender (OMB_LevelManagerInterface&, OMB_PresetManager&,
                         juce::int64 longestTake = TakeFile::getLongestTake());

    /** A take that is under way is completed under its first name. */
    ~OMB_AudioFileRender() override;

    /** The rate of the next take. Any thread. */
    void setSampleRate (float newRate) noexcept { sampleRate = newRate; }

    /** Message thread. Arms the recorder, or disarms it and drops a take that is under way. */
    void toggleRecording();

    /** Message thread. Drops the armed take alone, waiting or sounding; with none, deletes the last finished take
        along with any that is still being completed. */
    void cancel();

    /** Any thread. Armed from the click until the sound that it waits for has ended. */
    bool isArmed() const noexcept { return live.load() != nullptr; }

    /** Any thread. From the start of the sound that a take records to its end. */
    bool isRecordingSound() const noexcept { return recordingSound; }

    /** Audio thread. Appends a chunk to the take, if there is one. A lone channel goes to both sides. Takes no lock
        and allocates nothing. */
    void writeBlock (const juce::AudioBuffer<float>& chunk);

private:
    struct Take;
    using Takes = std::vector<std::unique_ptr<Take>>;

    void onMessage (const OMB_Message&) override;
    int useTimeSlice() override;

    std::unique_ptr<Take> openTake (const juce::String& presetName) const;

    /** Audio thread: the take's sound is over, and the take is the writer thread's from here on. */
    void endSound (Take*);

    /** The thread that has claimed the take. Writes what the FIFO holds and, once the sound has ended or the recorder
        is closing, completes the file; returns whether it did. */
    bool drainAndComplete (Take&, bool closing);

    /** Under the lock. Posts what is due, take by take, and moves the takes that are done into the list. */
    void announce (Takes& done);

    /** After taking a take from the audio thread: until this returns, the audio thread may still be using it. */
    void waitForAudioThread() const;

    /** Writer thread, once: the takes that a process left unfinished in Recordings. */
    static void mendLeftTakes();

    OMB_PresetManager& presetManager;
    const juce::int64 longestTake;
    juce::TimeSliceThread writerThread { "OMB_AudioFileRender_Thread" };
    bool leftTakesMended = false;

    omb::Relaxed<float> sampleRate { 44100.0f };

    // What the audio thread sees: the armed take, and whether it is inside a call that uses it.
    std::atomic<Take*> live { nullptr };
    std::atomic<bool> audioInside { false }, recordingSound { false };

    // Guards the list and what the message thread and the writer thread share of each take. The audio thread never
    // takes it, and no file is written while it is held.
    juce::CriticalSection takeLock;
    Takes takes; ///< In the order in which they were armed.
    juce::File lastWritten;

    MessageSubscription engineMessages;

    JUCE_DECLARE_NON_COPYABLE (OMB_AudioFileRender)
};
