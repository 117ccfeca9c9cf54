#pragma once

#include "core/common/Relaxed.h"
#include "core/messaging/MessageBroadcaster.h"

#include <juce_audio_formats/juce_audio_formats.h>

class OMB_LevelManagerInterface;
class OMB_PresetManager;

/** The recorder. Once armed, it writes the next sound, from its start to its silence, to a WAV file in Recordings.

    It announces recordingArmed, recordingDisarmed, recordingStarted and recordingWritten, all on the message thread.
*/
class OMB_AudioFileRender : public OMB_MessageBroadcaster, private OMB_MessageListener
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

    bool isArmed() const noexcept { return armed; }
    bool isWriting() const noexcept { return writing; }

    /** Audio thread. Appends a chunk to the take, if there is one. A lone channel goes to both sides. */
    void writeBlock (const juce::AudioBuffer<float>& chunk);

private:
    using Writer = juce::AudioFormatWriter::ThreadedWriter;

    void onMessage (const OMB_Message&) override;
    void prepareFileName (const juce::String& presetName);
    void startTake (int note);
    void finishTake();
    void dropTake();
    void openWriter (const juce::File&);

    /** Under the lock. Whoever takes the writer deletes it once the lock is free, which writes what is left of the
        take to the disk. */
    std::unique_ptr<Writer> takeWriter();

    OMB_PresetManager& presetManager;
    juce::TimeSliceThread writerThread { "OMB_AudioFileRender_Thread" };

    omb::Relaxed<float> sampleRate { 44100.0f };
    std::atomic<bool> armed { false }, writing { false };

    // Guards the take. It is never held while a file is written, so the audio thread never waits for the disk.
    juce::CriticalSection takeLock;
    std::unique_ptr<Writer> writer;
    juce::File recordingFile, finalFile;
    juce::int64 numFramesWritten = 0;
    int noteNumber = -1;
    bool finishing = false;    ///< The audio thread is completing a take outside the lock.
    bool dropFinished = false; ///< The take being completed was cleared meanwhile.

    MessageSubscription engineMessages;

    JUCE_DECLARE_NON_COPYABLE (OMB_AudioFileRender)
};
