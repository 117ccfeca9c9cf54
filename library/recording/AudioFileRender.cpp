#include "library/recording/AudioFileRender.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/PresetManager.h"

#include <cstring>
#include <thread>

namespace
{
constexpr int numChannels = 2;
constexpr int bitsPerSample = 24;
constexpr int bytesPerFrame = numChannels * bitsPerSample / 8;
constexpr int fifoFrames = 32768;
constexpr size_t streamBufferBytes = 32768;

// What the writer thread hands the file at a time, in frames: less than the stream's buffer, so that a full disk that
// refuses a write whole costs the take no more than that buffer, however much the writer thread had to catch up on.
constexpr int writeFrames = 4096;
static_assert (writeFrames * bytesPerFrame < static_cast<int> (streamBufferBytes));

// How soon the writer thread sees a sound start or end, and how long it rests while there is no take, in ms.
constexpr int pollMilliseconds = 5;
constexpr int idleMilliseconds = 100;
constexpr int threadStopMilliseconds = 10000;

// Leaves room for the note, the time and a number within the 255 bytes of a file name.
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

void putLittleEndian (juce::MemoryBlock& block, size_t offset, juce::int64 value)
{
    const auto field = juce::ByteOrder::swapIfBigEndian (static_cast<juce::uint32> (value));
    block.copyFrom (&field, static_cast<int> (offset), sizeof (field));
}

/** Whether the header of an empty take ends with its data chunk, which is where the audio goes. */
bool endsWithDataChunk (const juce::MemoryBlock& header)
{
    const auto size = header.getSize();
    const auto* bytes = static_cast<const char*> (header.getData());
    return size > 12 && std::memcmp (bytes + size - 8, "data", 4) == 0;
}

/** The header of a take with nothing in it, which shows where the audio starts and is mended at the end. Empty where
    the writer makes none that ends with its data chunk. Its size does not depend on the rate. */
juce::MemoryBlock makeEmptyHeader (double rate)
{
    juce::MemoryBlock block;
    auto header = std::make_unique<juce::MemoryOutputStream> (block, false);

    // The writer owns the stream that it is given.
    if (const std::unique_ptr<juce::AudioFormatWriter> empty (
            juce::WavAudioFormat().createWriterFor (header.get(), rate, numChannels, bitsPerSample, {}, 0));
        empty != nullptr)
        std::ignore = header.release();

    return endsWithDataChunk (block) ? block : juce::MemoryBlock();
}

/** The take's file as the WAV writer sees it, but with the header left out: a stream that has failed on a full disk
    refuses the header and yet lets zeros through to its start. The header is written once the stream is gone. */
class AudioOnlyStream : public juce::OutputStream
{
public:
    AudioOnlyStream (std::unique_ptr<juce::FileOutputStream> stream, juce::int64 audioStart)
        : file (std::move (stream)), dataStart (audioStart)
    {
    }

    void flush() override { file->flush(); }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        position = newPosition;
        return true;
    }

    bool write (const void* data, size_t numBytes) override
    {
        const auto skipped =
            static_cast<size_t> (std::clamp<juce::int64> (dataStart - position, 0, (juce::int64) numBytes));
        const auto audioStart = position + static_cast<juce::int64> (skipped);
        auto written = true;

        if (skipped < numBytes)
            written = (file->getPosition() == audioStart || file->setPosition (audioStart))
                      && file->write (static_cast<const char*> (data) + skipped, numBytes - skipped);

        if (written)
            position += static_cast<juce::int64> (numBytes);

        return written;
    }

private:
    const std::unique_ptr<juce::FileOutputStream> file;
    const juce::int64 dataStart;
    juce::int64 position = 0;
};

/** Gives the take the header that counts the whole frames which reached the disk, up to those that were written, and
    cuts off a frame that is there in part. It goes through a handle of its own, into the room kept for it.

    Returns the number of frames kept; -1 when the file cannot be mended. */
juce::int64 mendTake (const juce::File& take, const juce::MemoryBlock& emptyHeader, juce::int64 framesWritten)
{
    const auto dataStart = static_cast<juce::int64> (emptyHeader.getSize());
    const auto length = take.getSize();
    const auto kept = std::min (std::max<juce::int64> (length - dataStart, 0) / bytesPerFrame, framesWritten);
    const auto end = dataStart + kept * bytesPerFrame;

    auto header = emptyHeader;
    putLittleEndian (header, 4, end - 8);
    putLittleEndian (header, header.getSize() - 4, kept * bytesPerFrame);

    juce::FileOutputStream output (take);

    if (! output.openedOk() || ! output.setPosition (end) || output.truncate().failed() || ! output.setPosition (0)
        || ! output.write (header.getData(), header.getSize()))
        return -1;

    output.flush();
    return output.getStatus().wasOk() ? kept : -1;
}

/** While it lives, a take that the audio thread has found is not deleted. */
struct AudioVisit
{
    explicit AudioVisit (std::atomic<bool>& inside) : flag (inside) { flag = true; }
    ~AudioVisit() { flag = false; }

    std::atomic<bool>& flag;
};
} // namespace

/** One arming of the recorder, from its file to its end. */
struct OMB_AudioFileRender::Take
{
    enum class Phase
    {
        armed,
        recording,
        ended
    };

    /** A dropped take takes its file with it. */
    ~Take()
    {
        wav.reset();

        if (dropped)
            file.deleteFile();
    }

    juce::File file;                              ///< Its first name, then its final one.
    std::unique_ptr<juce::AudioFormatWriter> wav; ///< Owns the file's stream.
    juce::MemoryBlock emptyHeader;                ///< The audio follows it.
    bool hasFile = false;

    // Filled by the audio thread, emptied by the writer thread. Only the audio thread moves the phase on.
    juce::AbstractFifo fifo { fifoFrames };
    juce::AudioBuffer<float> frames { numChannels, fifoFrames };
    std::atomic<Phase> phase { Phase::armed };
    std::atomic<int> note { -1 }, soundsWithoutFile { 0 };
    omb::Relaxed<float> rate { 44100.0f }; ///< In Hz, as the sound starts.

    // The thread that has claimed it.
    juce::int64 framesWritten = 0;
    bool writeFailed = false;
    std::unique_ptr<OMB_Message> ending; ///< What its end says, if anything.

    // Under the lock.
    bool claimed = false, dropped = false, complete = false;
    bool saidArmed = false, saidEnd = false;
    int startsSaid = 0;
};

OMB_AudioFileRender::OMB_AudioFileRender (OMB_LevelManagerInterface& engine, OMB_PresetManager& presets)
    : presetManager (presets), engineMessages (engine, *this, Delivery::synchronous)
{
    writerThread.addTimeSliceClient (this);
    writerThread.startThread();
}

OMB_AudioFileRender::~OMB_AudioFileRender()
{
    writerThread.removeTimeSliceClient (this);
    writerThread.stopThread (threadStopMilliseconds);

    for (auto& take : takes)
    {
        if (take->dropped || take->complete || ! take->hasFile)
            continue;

        // A file that never heard a sound goes; one that did keeps what it holds.
        if (take->phase == Take::Phase::armed)
            take->dropped = true;
        else
            drainAndComplete (*take, true);
    }
}

void OMB_AudioFileRender::toggleRecording()
{
    Takes done;

    if (auto* armed = live.exchange (nullptr))
    {
        waitForAudioThread();
        writing = false;

        const juce::ScopedLock scope (takeLock);
        armed->dropped = true;
        announce (done);
    }
    else
    {
        auto take = openTake (presetManager.getCurrentPreset().name);

        const juce::ScopedLock scope (takeLock);
        live = take.get();
        takes.push_back (std::move (take));
        announce (done);
    }

    writerThread.moveToFrontOfQueue (this);
}

void OMB_AudioFileRender::cancel()
{
    Takes done;
    juce::File last;
    live = nullptr;
    waitForAudioThread();
    writing = false;

    {
        const juce::ScopedLock scope (takeLock);

        // A take whose arming was announced announces its end; without one, the clearing is announced here.
        auto announced = false;

        for (auto& take : takes)
        {
            announced = announced || (take->saidArmed && ! take->saidEnd);
            take->dropped = true;
        }

        announce (done);

        if (! announced)
            postMessage (OMB_Message (MessageType::recordingDisarmed), PostMode::asynchronous);

        last = std::exchange (lastWritten, {});
    }

    last.deleteFile();
}

void OMB_AudioFileRender::writeBlock (const juce::AudioBuffer<float>& chunk)
{
    if (! writing || chunk.getNumChannels() == 0)
        return;

    const AudioVisit visit (audioInside);
    auto* take = live.load();
    const auto numFrames = chunk.getNumSamples();

    // A chunk that finds no room is dropped whole, so that the take never waits.
    if (take == nullptr || take->phase != Take::Phase::recording || take->fifo.getFreeSpace() < numFrames)
        return;

    const auto scope = take->fifo.write (numFrames);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = chunk.getReadPointer (std::min (channel, chunk.getNumChannels() - 1));
        take->frames.copyFrom (channel, scope.startIndex1, source, scope.blockSize1);
        take->frames.copyFrom (channel, scope.startIndex2, source + scope.blockSize1, scope.blockSize2);
    }
}

void OMB_AudioFileRender::onMessage (const OMB_Message& message)
{
    const AudioVisit visit (audioInside);
    auto* take = live.load();

    if (take == nullptr)
        return;

    if (message.type == MessageType::soundStarted)
    {
        // Without a file the recorder stays armed for the next sound.
        if (! take->hasFile)
        {
            ++take->soundsWithoutFile;
        }
        else if (take->phase == Take::Phase::armed)
        {
            take->note = static_cast<int> (message.values[0]);
            take->rate = sampleRate.get();
            take->phase = Take::Phase::recording;
            writing = true;
        }
    }
    else if (message.type == MessageType::soundStopped && take->phase == Take::Phase::recording)
    {
        writing = false;

        // Unless a click has just taken it, the take is the writer thread's from here on.
        if (live.compare_exchange_strong (take, nullptr))
            take->phase = Take::Phase::ended;
    }
}

int OMB_AudioFileRender::useTimeSlice()
{
    Takes done;
    Take* work = nullptr;

    {
        const juce::ScopedLock scope (takeLock);

        for (auto& take : takes)
            if (! take->claimed && ! take->dropped && ! take->complete && take->hasFile
                && (take->fifo.getNumReady() > 0 || take->phase == Take::Phase::ended))
            {
                work = take.get();
                work->claimed = true;
                break;
            }

        if (work == nullptr)
        {
            announce (done);
            return takes.empty() ? idleMilliseconds : pollMilliseconds;
        }
    }

    const auto completed = drainAndComplete (*work, false);

    const juce::ScopedLock scope (takeLock);
    work->claimed = false;
    work->complete = completed;
    announce (done);
    return 0;
}

std::unique_ptr<OMB_AudioFileRender::Take> OMB_AudioFileRender::openTake (const juce::String& presetName) const
{
    auto take = std::make_unique<Take>();
    const auto rate = sampleRate.get();
    juce::WavAudioFormat format;
    take->rate = rate;
    take->emptyHeader = makeEmptyHeader (rate);

    if (take->emptyHeader.isEmpty())
        return take;

    const auto dataStart = static_cast<juce::int64> (take->emptyHeader.getSize());
    const auto folder = OMB_FileManager::getInstance()->getRecordingsFolder();
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y-%m-%d %H-%M-%S");
    auto claim = omb::Claim::failed;

    take->file = omb::resolveInside (
        folder,
        omb::findFreeName (toFileStem (presetName) + " (" + stamp + ").wav",
                           [&] (const juce::String& name)
                           {
                               claim = omb::createNewFile (omb::resolveInside (folder, name),
                                                           { .reservedBytes = dataStart, .withoutCopyOnWrite = true });
                               return claim != omb::Claim::taken;
                           }));

    // A take without a file of its own must never delete one.
    if (claim != omb::Claim::made)
    {
        take->file = juce::File();
        return take;
    }

    if (auto file = std::make_unique<juce::FileOutputStream> (take->file, streamBufferBytes); file->openedOk())
    {
        auto stream = std::make_unique<AudioOnlyStream> (std::move (file), dataStart);

        if (auto* wav = format.createWriterFor (stream.get(), rate, numChannels, bitsPerSample, {}, 0))
        {
            // The writer owns its stream.
            std::ignore = stream.release();
            take->wav.reset (wav);
            take->hasFile = true;
            return take;
        }
    }

    take->file.deleteFile();
    take->file = juce::File();
    return take;
}

bool OMB_AudioFileRender::drainAndComplete (Take& take, bool closing)
{
    if (const auto scope = take.fifo.read (take.fifo.getNumReady()); ! take.writeFailed)
    {
        for (const auto& [start, size] :
             { std::pair { scope.startIndex1, scope.blockSize1 }, std::pair { scope.startIndex2, scope.blockSize2 } })
        {
            for (int done = 0; done < size && ! take.writeFailed; done += writeFrames)
            {
                const auto frames = std::min (writeFrames, size - done);
                const float* channels[] { take.frames.getReadPointer (0, start + done),
                                          take.frames.getReadPointer (1, start + done) };
                take.writeFailed = ! take.wav->writeFromFloatArrays (channels, numChannels, frames);
                take.framesWritten += frames;
            }
        }
    }

    // A take that is still sounding when the recorder goes is kept under its first name.
    const auto ended = take.phase == Take::Phase::ended;

    if ((! ended && ! closing) || take.fifo.getNumReady() > 0)
        return false;

    take.wav.reset();

    // The file takes the rate at which its sound started, which may have changed since it was armed.
    if (auto header = makeEmptyHeader (take.rate.get()); header.getSize() == take.emptyHeader.getSize())
        take.emptyHeader = std::move (header);

    const auto framesKept = mendTake (take.file, take.emptyHeader, take.framesWritten);

    // The writer keeps a full disk to itself: the take is cut short where the disk filled.
    const auto diskFilled = take.writeFailed || framesKept < take.framesWritten;

    if (framesKept < 0)
    {
        take.file.deleteFile();
        take.ending = std::make_unique<OMB_Message> (MessageType::recordingDisarmed, diskFilled);
        return true;
    }

    if (! ended)
        return true;

    auto moved = omb::Claim::failed;
    const auto finalName = omb::findFreeName (getNoteNameWithOctave (take.note) + "-" + take.file.getFileName(),
                                              [&] (const juce::String& name)
                                              {
                                                  moved =
                                                      omb::moveToNewName (take.file, take.file.getSiblingFile (name));
                                                  return moved != omb::Claim::taken;
                                              });

    // A take that cannot be moved stays under its first name, and says nothing.
    if (moved == omb::Claim::made)
    {
        take.file = take.file.getSiblingFile (finalName);
        take.ending =
            std::make_unique<OMB_Message> (MessageType::recordingWritten, take.file.getFullPathName(), diskFilled);
    }

    return true;
}

void OMB_AudioFileRender::announce (Takes& done)
{
    const auto post = [this] (const OMB_Message& message) { postMessage (message, PostMode::asynchronous); };

    for (auto position = takes.begin(); position != takes.end();)
    {
        auto& take = **position;

        // One that was dropped before its arming was told says nothing at all.
        const auto heard = ! take.dropped || take.saidArmed;

        if (heard)
        {
            if (! std::exchange (take.saidArmed, true))
                post (OMB_Message (MessageType::recordingArmed));

            const auto starts = take.soundsWithoutFile + (take.phase != Take::Phase::armed ? 1 : 0);

            for (; take.startsSaid < starts; ++take.startsSaid)
                post (OMB_Message (MessageType::recordingStarted));
        }

        // What later takes say waits for the end of this one.
        if (! take.dropped && ! take.complete)
            return;

        if (heard && ! std::exchange (take.saidEnd, true))
        {
            if (take.dropped)
                post (OMB_Message (MessageType::recordingDisarmed));
            else if (take.ending != nullptr)
                post (*take.ending);

            if (! take.dropped && take.ending != nullptr && take.ending->type == MessageType::recordingWritten)
                lastWritten = take.file;
        }

        if (take.claimed)
        {
            ++position;
            continue;
        }

        done.push_back (std::move (*position));
        position = takes.erase (position);
    }
}

void OMB_AudioFileRender::waitForAudioThread() const
{
    while (audioInside)
        std::this_thread::yield();
}
