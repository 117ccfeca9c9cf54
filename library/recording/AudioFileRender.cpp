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
    const juce::ScopedLock scope (takeLock);
    finishing = false;

    // The writer keeps a full disk to itself.
    if (std::exchange (dropFinished, false) || take.getSize() <= numFramesWritten * bytesPerFrame)
    {
        take.deleteFile();
        postMessage (OMB_Message (MessageType::recordingDisarmed), PostMode::asynchronous);
        return;
    }

    finalFile = take.getSiblingFile (getNoteNameWithOctave (noteNumber) + "-" + take.getFileName());

    if (omb::moveFile (take, finalFile))
        postMessage (OMB_Message (MessageType::recordingWritten, finalFile.getFullPathName()), PostMode::asynchronous);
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
