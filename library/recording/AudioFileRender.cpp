#include "library/recording/AudioFileRender.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "library/folders/FileManager.h"
#include "library/presets/PresetManager.h"

#include <cmath>
#include <regex>
#include <thread>

namespace
{
constexpr int numChannels = 2;

// How much audio a take's FIFO holds, in seconds at the take's rate: how far the disk may fall behind before audio is
// lost. Two seconds at 192 kHz are 3 MB.
constexpr double bufferedSeconds = 2.0;

// What the writer thread hands the file at a time, in frames, so that a full disk that refuses a write whole costs
// the take no more than that, however much the writer thread had to catch up on: 24 kB.
constexpr int writeFrames = 4096;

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

/** Whether a file in Recordings is named as takes are: "preset (2024-05-01 13-07-09).wav", with the note before it
    once the take is complete, and a number behind it where the name was taken. */
bool isTakeName (const juce::String& fileName)
{
    static const std::regex pattern (R"(.+ \(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\)( \(\d+\))*\.wav)");
    return std::regex_match (fileName.toStdString(), pattern);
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
    /** Where its sound is. Only the audio thread moves it on. */
    enum class Stage
    {
        armed,
        started,
        ended
    };

    /** What has been announced of it. */
    enum class Told
    {
        nothing,
        armed,
        started,
        ended
    };

    explicit Take (int fifoFrames) : fifo (fifoFrames), frames (numChannels, fifoFrames) {}

    /** A dropped take takes its file with it. */
    ~Take()
    {
        if (dropped && file != nullptr)
            file->remove();
    }

    std::unique_ptr<TakeFile> file; ///< None where it could not be made: the take ends as it is armed.

    // Filled by the audio thread, emptied by the writer thread.
    juce::AbstractFifo fifo;
    juce::AudioBuffer<float> frames;
    std::atomic<Stage> stage { Stage::armed };
    std::atomic<int> note { -1 };
    omb::Relaxed<float> rate { 44100.0f }; ///< In Hz, as the sound starts.
    std::atomic<bool> lostAudio { false }, reachedLongest { false };
    juce::int64 framesTaken = 0; ///< The audio thread's own.

    // The thread that has claimed it.
    bool diskRefused = false;
    std::unique_ptr<OMB_Message> ending; ///< What its end says.

    // Under the lock.
    bool claimed = false, dropped = false, complete = false;
    bool offersLastTake = false; ///< Dropped alone, so the take before it is on offer again.
    Told told = Told::nothing;
};

OMB_AudioFileRender::OMB_AudioFileRender (OMB_LevelManagerInterface& engine, OMB_PresetManager& presets,
                                          juce::int64 longest)
    : presetManager (presets), longestTake (longest), engineMessages (engine, *this, Delivery::synchronous)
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
        if (take->dropped || take->complete || take->file == nullptr)
            continue;

        // A file that never heard a sound goes; one that did keeps what it holds.
        if (take->stage == Take::Stage::armed)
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
        recordingSound = false;

        const juce::ScopedLock scope (takeLock);
        armed->dropped = true;
        announce (done);
    }
    else
    {
        auto take = openTake (presetManager.getCurrentPreset().name);

        const juce::ScopedLock scope (takeLock);

        // Without a file the recorder does not pretend to record: the take ends as it is armed, and says why.
        if (take->file != nullptr)
        {
            live = take.get();
        }
        else
        {
            take->ending =
                std::make_unique<OMB_Message> (MessageType::recordingDisarmed, (int) TakeProblem::cannotMakeFile);
            take->complete = true;
        }

        takes.push_back (std::move (take));
        announce (done);
    }

    writerThread.moveToFrontOfQueue (this);
}

void OMB_AudioFileRender::cancel()
{
    Takes done;
    juce::File last;
    auto* armed = live.exchange (nullptr);
    waitForAudioThread();
    recordingSound = false;

    {
        const juce::ScopedLock scope (takeLock);

        if (armed != nullptr)
        {
            // The finished take is no longer shown as the control's own while another is armed, so it stays.
            armed->dropped = true;
            armed->offersLastTake = true;
            announce (done);
        }
        else
        {
            // A take whose arming was announced announces its end; without one, the clearing is announced here.
            auto announced = false;

            for (auto& take : takes)
            {
                announced = announced || (take->told != Take::Told::nothing && take->told != Take::Told::ended);
                take->dropped = true;
            }

            announce (done);

            if (! announced)
                postMessage (OMB_Message (MessageType::recordingDisarmed), PostMode::asynchronous);

            last = std::exchange (lastWritten, {});
        }
    }

    last.deleteFile();
    writerThread.moveToFrontOfQueue (this);
}

void OMB_AudioFileRender::writeBlock (const juce::AudioBuffer<float>& chunk)
{
    if (! recordingSound || chunk.getNumChannels() == 0)
        return;

    const AudioVisit visit (audioInside);
    auto* take = live.load();

    if (take == nullptr || take->stage != Take::Stage::started)
        return;

    const auto room = longestTake - take->framesTaken;
    const auto numFrames = static_cast<int> (std::min<juce::int64> (chunk.getNumSamples(), room));

    // A chunk that finds no room is dropped whole, so that the take never waits, and the take says so at its end.
    if (take->fifo.getFreeSpace() < numFrames)
    {
        take->lostAudio = true;
        return;
    }

    const auto scope = take->fifo.write (numFrames);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = chunk.getReadPointer (std::min (channel, chunk.getNumChannels() - 1));
        take->frames.copyFrom (channel, scope.startIndex1, source, scope.blockSize1);
        take->frames.copyFrom (channel, scope.startIndex2, source + scope.blockSize1, scope.blockSize2);
    }

    take->framesTaken += numFrames;

    if (take->framesTaken >= longestTake)
    {
        take->reachedLongest = true;
        endSound (take);
    }
}

void OMB_AudioFileRender::onMessage (const OMB_Message& message)
{
    const AudioVisit visit (audioInside);
    auto* take = live.load();

    if (take == nullptr)
        return;

    if (message.type == MessageType::soundStarted && take->stage == Take::Stage::armed)
    {
        take->note = static_cast<int> (message.values[0]);
        take->rate = sampleRate.get();
        take->stage = Take::Stage::started;
        recordingSound = true;
    }
    else if (message.type == MessageType::soundStopped && take->stage == Take::Stage::started)
    {
        endSound (take);
    }
}

void OMB_AudioFileRender::endSound (Take* take)
{
    recordingSound = false;

    // Unless a click has just taken it.
    if (live.compare_exchange_strong (take, nullptr))
        take->stage = Take::Stage::ended;
}

int OMB_AudioFileRender::useTimeSlice()
{
    if (! std::exchange (leftTakesMended, true))
        mendLeftTakes();

    Takes done;
    Take* work = nullptr;

    {
        const juce::ScopedLock scope (takeLock);

        for (auto& take : takes)
            if (! take->claimed && ! take->dropped && ! take->complete && take->file != nullptr
                && (take->fifo.getNumReady() > 0 || take->stage == Take::Stage::ended))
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
    const auto rate = sampleRate.get();
    auto take = std::make_unique<Take> (static_cast<int> (std::ceil (rate * bufferedSeconds)) + 1);
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y-%m-%d %H-%M-%S");

    take->rate = rate;
    take->file = TakeFile::create (OMB_FileManager::getInstance()->getRecordingsFolder(),
                                   toFileStem (presetName) + " (" + stamp + ").wav", rate);
    return take;
}

bool OMB_AudioFileRender::drainAndComplete (Take& take, bool closing)
{
    auto& file = *take.file;

    // The file takes the rate at which its sound started, which may have changed since it was armed.
    file.setRate (take.rate.get());

    if (const auto scope = take.fifo.read (take.fifo.getNumReady()); ! take.diskRefused)
    {
        for (const auto& [start, size] :
             { std::pair { scope.startIndex1, scope.blockSize1 }, std::pair { scope.startIndex2, scope.blockSize2 } })
        {
            for (int done = 0; done < size && ! take.diskRefused; done += writeFrames)
                take.diskRefused =
                    ! file.write (take.frames.getReadPointer (0, start + done),
                                  take.frames.getReadPointer (1, start + done), std::min (writeFrames, size - done));
        }
    }

    // A take that is still sounding when the recorder goes is kept under its first name.
    const auto ended = take.stage == Take::Stage::ended;

    if ((! ended && ! closing) || take.fifo.getNumReady() > 0)
        return false;

    const auto framesWritten = file.getFramesWritten();
    const auto framesKept = file.complete();

    // The writer keeps a full disk to itself: the take is cut short where the disk filled.
    auto problem = TakeProblem::none;

    if (take.diskRefused || framesKept < framesWritten)
        problem = TakeProblem::diskFull;
    else if (take.reachedLongest)
        problem = TakeProblem::tooLong;
    else if (take.lostAudio)
        problem = TakeProblem::diskTooSlow;

    if (framesKept < 0)
    {
        file.remove();
        take.ending = std::make_unique<OMB_Message> (MessageType::recordingDisarmed, (int) TakeProblem::diskFull);
        return true;
    }

    if (! ended)
        return true;

    // A take that cannot be renamed, where the file system cannot do it without replacing or another program holds
    // the file, is announced under the name it has.
    std::ignore = file.moveTo (getNoteNameWithOctave (take.note) + "-" + file.getFile().getFileName());
    take.ending =
        std::make_unique<OMB_Message> (MessageType::recordingWritten, file.getFile().getFullPathName(), (int) problem);
    return true;
}

void OMB_AudioFileRender::announce (Takes& done)
{
    using Told = Take::Told;
    const auto post = [this] (const OMB_Message& message) { postMessage (message, PostMode::asynchronous); };

    for (auto position = takes.begin(); position != takes.end();)
    {
        auto& take = **position;

        // One that was dropped before its arming was told says nothing at all.
        const auto heard = ! take.dropped || take.told != Told::nothing;

        if (heard && take.told == Told::nothing)
        {
            post (OMB_Message (MessageType::recordingArmed));
            take.told = Told::armed;
        }

        if (heard && take.told == Told::armed && take.stage != Take::Stage::armed)
        {
            post (OMB_Message (MessageType::recordingStarted));
            take.told = Told::started;
        }

        // What later takes say waits for the end of this one.
        if (! take.dropped && ! take.complete)
            return;

        if (heard && take.told != Told::ended)
        {
            if (take.dropped)
            {
                const auto offered = take.offersLastTake && lastWritten.existsAsFile() ? lastWritten : juce::File();
                post (OMB_Message (MessageType::recordingDisarmed, (int) TakeProblem::none, offered.getFullPathName()));
            }
            else if (take.ending != nullptr)
            {
                post (*take.ending);

                if (take.ending->type == MessageType::recordingWritten)
                    lastWritten = juce::File (take.ending->values[0].toString());
            }

            take.told = Told::ended;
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

void OMB_AudioFileRender::mendLeftTakes()
{
    // Looked for where Recordings would be, without making it.
    const auto folder = OMB_FileManager::getInstance()->getRootFolder().getChildFile (OMB_FileManager::recordingsName);

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.wav"))
        if (isTakeName (file.getFileName()))
            std::ignore = TakeFile::mendLeftOver (file);
}
