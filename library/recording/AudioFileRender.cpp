#include "library/recording/AudioFileRender.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/PresetManager.h"

namespace
{
constexpr int numChannels = 2;
constexpr int bitsPerSample = 24;
constexpr int bytesPerFrame = numChannels * bitsPerSample / 8;
constexpr int fifoFrames = 32768;
constexpr size_t streamBufferBytes = 32768;

// Leaves room for the note and the time within the 255 bytes of a file name.
constexpr size_t maxStemBytes = 200;

/** Blanks, and whatever a file name cannot hold on some system, become dashes. */
juce::String toFileStem (const juce::String& presetName)
{
    const juce::String forbidden (R"(\/:*?"<>|)");
    juce::String stem;

    for (const auto character : presetName.toLowerCase())
        if (stem.getNumBytesAsUTF8() < maxStemBytes)
            stem += character <= ' ' || forbidden.containsChar (character) ? juce::juce_wchar ('-') : character;

    return stem;
}

/** A disk that fills during a take leaves a header that counts more audio than the file holds. This makes it count
    the whole frames that are there, in place, which needs no room on the disk, and returns their number; -1 when the
    file has no header to mend. */
juce::int64 keepWholeFrames (const juce::File& take)
{
    juce::int64 dataStart = 0, claimed = 0;

    {
        juce::FileInputStream input (take);

        if (! input.openedOk() || input.readInt() != (int) juce::ByteOrder::littleEndianInt ("RIFF"))
            return -1;

        input.setPosition (12);

        while (! input.isExhausted())
        {
            const auto name = input.readInt();
            const auto size = (juce::int64) (juce::uint32) input.readInt();

            if (name == (int) juce::ByteOrder::littleEndianInt ("data"))
            {
                dataStart = input.getPosition();
                claimed = size;
                break;
            }

            input.setPosition (input.getPosition() + size + (size & 1));
        }
    }

    const auto length = take.getSize();

    if (dataStart == 0 || length < dataStart)
        return -1;

    const auto kept = std::min (claimed, length - dataStart) / bytesPerFrame * bytesPerFrame;

    if (kept == claimed && length == dataStart + kept)
        return kept / bytesPerFrame;

    juce::FileOutputStream output (take);
    const auto mended = output.openedOk() && output.setPosition (dataStart + kept) && output.truncate().wasOk()
                        && output.setPosition (4) && output.writeInt ((int) (dataStart + kept - 8))
                        && output.setPosition (dataStart - 4) && output.writeInt ((int) kept);
    output.flush();
    return mended && output.getStatus().wasOk() ? kept / bytesPerFrame : -1;
}
} // namespace

OMB_AudioFileRender::OMB_AudioFileRender (OMB_LevelManagerInterface& engine, OMB_PresetManager& presets)
    : presetManager (presets), engineMessages (engine, *this, Delivery::synchronous)
{
    writerThread.startThread();
}

OMB_AudioFileRender::~OMB_AudioFileRender() = default;

void OMB_AudioFileRender::toggleRecording()
{
    if (armed.exchange (false))
    {
        dropTake();
        return;
    }

    prepareFileName (presetManager.getCurrentPreset().name);

    // Posted first, so that the start of a take cannot overtake it.
    postMessage (OMB_Message (MessageType::recordingArmed), PostMode::asynchronous);
    armed = true;
}

void OMB_AudioFileRender::cancel()
{
    armed = false;
    dropTake();

    juce::File last;

    {
        const juce::ScopedLock scope (takeLock);
        last = std::exchange (finalFile, {});
    }

    last.deleteFile();
}

void OMB_AudioFileRender::prepareFileName (const juce::String& presetName)
{
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y-%m-%d %H-%M-%S");
    const auto folder = OMB_FileManager::getInstance()->getRecordingsFolder();

    const juce::ScopedLock scope (takeLock);
    recordingFile = omb::resolveInside (folder, toFileStem (presetName) + " (" + stamp + ").wav");
}

void OMB_AudioFileRender::writeBlock (const juce::AudioBuffer<float>& chunk)
{
    if (! writing || chunk.getNumChannels() == 0)
        return;

    // Whoever else holds the lock is throwing the take away.
    const juce::ScopedTryLock scope (takeLock);
    const float* const channels[numChannels] { chunk.getReadPointer (0),
                                               chunk.getReadPointer (chunk.getNumChannels() > 1 ? 1 : 0) };

    if (scope.isLocked() && writer != nullptr && writer->write (channels, chunk.getNumSamples()))
        numFramesWritten += chunk.getNumSamples();
}

void OMB_AudioFileRender::onMessage (const OMB_Message& message)
{
    if (! armed)
        return;

    if (message.type == MessageType::soundStarted)
    {
        const juce::ScopedLock scope (takeLock);

        if (armed)
            startTake (message.values[0]);
    }
    else if (message.type == MessageType::soundStopped && writing)
    {
        finishTake();
    }
}

void OMB_AudioFileRender::startTake (int note)
{
    openWriter (recordingFile);
    noteNumber = note;
    postMessage (OMB_Message (MessageType::recordingStarted), PostMode::asynchronous);
}

void OMB_AudioFileRender::finishTake()
{
    std::unique_ptr<Writer> finished;
    juce::File take;

    {
        const juce::ScopedLock scope (takeLock);

        if (! armed || writer == nullptr)
            return;

        finished = takeWriter();
        armed = false;
        finishing = true;
        take = recordingFile;
    }

    finished.reset();
    const auto framesKept = keepWholeFrames (take);
    const juce::ScopedLock scope (takeLock);
    finishing = false;

    // The writer keeps a full disk to itself: the take is cut short where the disk filled.
    const auto diskFilled = framesKept < numFramesWritten;

    // A take cleared meanwhile has been announced as dropped already.
    if (std::exchange (dropFinished, false))
    {
        take.deleteFile();
        return;
    }

    if (framesKept < 0)
    {
        take.deleteFile();
        postMessage (OMB_Message (MessageType::recordingDisarmed, diskFilled), PostMode::asynchronous);
        return;
    }

    finalFile = take.getSiblingFile (getNoteNameWithOctave (noteNumber) + "-" + take.getFileName());

    if (omb::moveFile (take, finalFile))
        postMessage (OMB_Message (MessageType::recordingWritten, finalFile.getFullPathName(), diskFilled),
                     PostMode::asynchronous);
}

void OMB_AudioFileRender::dropTake()
{
    std::unique_ptr<Writer> dropped;
    juce::File take;

    {
        const juce::ScopedLock scope (takeLock);
        dropped = takeWriter();

        // A take that the audio thread is completing is deleted there, once it is complete.
        if (finishing)
            dropFinished = true;
        else
            take = recordingFile;
    }

    dropped.reset();
    take.deleteFile();
    postMessage (OMB_Message (MessageType::recordingDisarmed), PostMode::asynchronous);
}

void OMB_AudioFileRender::openWriter (const juce::File& file)
{
    // The last take ended with its sound, so nothing is left to write here.
    takeWriter().reset();
    auto stream = file.deleteFile() ? file.createOutputStream (streamBufferBytes) : nullptr;

    if (stream == nullptr)
        return;

    if (auto* wav =
            juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, numChannels, bitsPerSample, {}, 0))
    {
        // Each of the three owns the one before it.
        std::ignore = stream.release();
        writer = std::make_unique<Writer> (wav, writerThread, fifoFrames);
        numFramesWritten = 0;
        writing = true;
    }
}

std::unique_ptr<OMB_AudioFileRender::Writer> OMB_AudioFileRender::takeWriter()
{
    writing = false;
    return std::move (writer);
}
