#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "library/recording/AudioFileRender.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Instrument.h"
#include "tests/support/LockWatch.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Takes.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
    #include <sys/statvfs.h>
    #include <unistd.h>
#endif

namespace
{
using enum MessageType;

constexpr double oneBit = 1.0 / (1 << 23);

/** Both channels of a take, which must be 24-bit stereo at that rate. */
std::array<Signal, 2> readTake (const juce::File& file, double sampleRate)
{
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr || reader->bitsPerSample != 24 || reader->numChannels != 2
        || reader->sampleRate != sampleRate)
        return {};

    const Signal silence (static_cast<size_t> (reader->lengthInSamples));
    std::array sides { silence, silence };
    float* const channels[] { sides[0].data(), sides[1].data() };
    reader->read (channels, 2, 0, static_cast<int> (silence.size()));
    return sides;
}

#if JUCE_LINUX
/** A small btrfs over a folder for as long as it lives, with about that much room left in it. Only root may mount
    one, and only where btrfs and its tools are installed. */
class SmallBtrfs
{
public:
    SmallBtrfs (const juce::File& folder, juce::int64 roomBytes) : mountPoint (folder)
    {
        const auto path = image.getFile().getFullPathName();
        mounted = geteuid() == 0 && run ({ "truncate", "-s", "300M", path }) && run ({ "mkfs.btrfs", "-q", path })
                  && mountPoint.createDirectory()
                  && run ({ "mount", "-o", "loop", path, mountPoint.getFullPathName() });

        struct statvfs room
        {
        };
        const auto filler = mountPoint.getChildFile ("filler");
        filled = mounted && statvfs (mountPoint.getFullPathName().toRawUTF8(), &room) == 0
                 && run ({ "fallocate", "-l",
                           juce::String (static_cast<juce::int64> (room.f_bavail * room.f_frsize) - roomBytes),
                           filler.getFullPathName() })
                 && run ({ "sync" });
    }

    ~SmallBtrfs()
    {
        if (mounted)
            std::ignore = run ({ "umount", mountPoint.getFullPathName() });
    }

    bool isReady() const { return filled; }

private:
    static bool run (const juce::StringArray& command)
    {
        juce::ChildProcess process;

        if (! process.start (command, 0))
            return false;

        if (! process.waitForProcessToFinish (60000))
        {
            process.kill();
            return false;
        }

        return process.getExitCode() == 0;
    }

    const juce::File mountPoint;
    const juce::TemporaryFile image { ".img" };
    bool mounted = false, filled = false;
};
#endif

class Recorder : public testing::Test
{
protected:
    void announce (MessageType type, int note = 0)
    {
        instrument.engine().postMessage (OMB_Message (type, note), PostMode::synchronous);
    }

    void namePreset (const juce::String& name)
    {
        juce::XmlElement state ("stateinformation");
        state.createNewChildElement ("veldo_preset")->createNewChildElement ("info")->setAttribute ("name", name);
        instrument.setState (omb::wrapXml (state));
    }

    juce::File recordOneChunk (int note, Signal mono = Signal (64))
    {
        float* const channels[] { mono.data() };
        const auto ends = countEnds();
        recorder.toggleRecording();
        announce (soundStarted, note);
        recorder.writeBlock (juce::AudioBuffer<float> (channels, 1, static_cast<int> (mono.size())));
        announce (soundStopped);
        return awaitTake (ends);
    }

    int countEnds() const { return messages.count (recordingWritten) + messages.count (recordingDisarmed); }

    /** The file that the next take to end was written to, once the writer thread has completed it; none when it
        ended without one. */
    juce::File awaitTake (int endsBefore)
    {
        EXPECT_TRUE (runMessageLoopUntil ([&] { return countEnds() > endsBefore; }, 10000)) << "no take ended";
        const auto types = messages.types();
        return ! types.empty() && types.back() == recordingWritten
                   ? juce::File (messages.lastValue (recordingWritten).toString())
                   : juce::File();
    }

    static int countTakes() { return libraryFile ("Recordings").getNumberOfChildFiles (juce::File::findFiles); }

    /** A dropped take may still be in the writer thread's hands for a moment. */
    static bool awaitTakes (int count)
    {
        return runMessageLoopUntil ([count] { return countTakes() == count; }, 10000);
    }

    Instrument instrument;
    OMB_AudioFileRender& recorder = instrument.processor.getAudioFileRender();
    const MessageLog messages { recorder, Delivery::asynchronous };
};
} // namespace

TEST_F (Recorder, ATakeEqualsTheRenderedSoundFromItsStartToItsSilence)
{
    for (const auto id : { ParameterId::adsr2Release, ParameterId::adsr4Release, ParameterId::limiter1Width })
        instrument.setNormalised (id, 0.2f);

    instrument.setNormalised (ParameterId::outputLevel, 0.4f);
    recorder.toggleRecording();
    instrument.render (1024);

    const auto played = instrument.play (60, 0.2, 0.2);

    auto [left, right] = readTake (awaitTake (0), instrument.sampleRate);
    EXPECT_EQ (messages.types(), (std::vector { recordingArmed, recordingStarted, recordingWritten }));
    EXPECT_FALSE (recorder.isArmed());
    ASSERT_LT (left.size(), played.left.size());
    ASSERT_GT (maxDifference (left, right), 0.01);

    left.resize (played.left.size());
    right.resize (played.right.size());
    EXPECT_LE (maxDifference (left, played.left), oneBit);
    EXPECT_LE (maxDifference (right, played.right), oneBit);
}

TEST_F (Recorder, WritesALoneChannelToBothSides)
{
    const auto sine = makeSine (1000.0, 96000.0, 64, 0.5);
    recorder.setSampleRate (96000.0f);

    for (const auto& side : readTake (recordOneChunk (36, sine), 96000.0))
        EXPECT_LE (maxDifference (side, sine), oneBit);
}

// The device may change its rate while the recorder waits for a sound, but not the file of a take under way.
TEST_F (Recorder, ATakeHasTheRateAtWhichItsSoundStarted)
{
    Signal mono (64, 0.25f);
    float* const channels[] { mono.data() };
    const auto ends = countEnds();

    recorder.setSampleRate (48000.0f);
    recorder.toggleRecording();
    recorder.setSampleRate (96000.0f);
    announce (soundStarted, 40);
    recorder.setSampleRate (44100.0f);
    recorder.writeBlock (juce::AudioBuffer<float> (channels, 1, static_cast<int> (mono.size())));
    announce (soundStopped);

    EXPECT_EQ (readTake (awaitTake (ends), 96000.0)[0], mono);
}

TEST_F (Recorder, NamesATakeAfterItsNoteAndPresetAndKeepsItInRecordings)
{
    const std::tuple<juce::String, int, const char*> cases[] {
        { "Deep Bass 01", 48, "C3-deep-bass-01" },
        { "../..\\Up: F#?", 70, R"(A#4-\.\.-\.\.-up--f#-)" },
        { "~", 10, "A#0-~" },
        { juce::String::repeatedString ("a", 300), 24, "C1-a+" },
    };

    for (const auto& [name, note, stem] : cases)
    {
        namePreset (name);
        const auto take = recordOneChunk (note);
        const std::regex pattern (stem + std::string (R"( \(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\)\.wav)"));

        EXPECT_TRUE (std::regex_match (take.getFileName().toStdString(), pattern)) << take.getFileName();
        EXPECT_EQ (take.getParentDirectory(), libraryFile ("Recordings"));
    }

    EXPECT_EQ (countTakes(), 4);
}

// The finished take is no longer shown as the control's own while another is armed: a clearing then drops the armed
// one alone and offers the finished one again. With none armed, it deletes the finished one.
TEST_F (Recorder, DisarmingOrClearingDropsTheArmedTakeAloneAndClearingAFinishedOneDeletesIt)
{
    const auto finished = recordOneChunk (36);

    // Not through pointers to the members, whose calls GCC's sanitizers misread.
    for (const auto cancel : { false, true })
    {
        for (const auto sounding : { false, true })
        {
            SCOPED_TRACE ((cancel ? "clearing" : "disarming")
                          + juce::String (sounding ? " a sounding take" : " a waiting take"));
            const auto ends = countEnds();
            recorder.toggleRecording();

            if (sounding)
            {
                announce (soundStarted, 40);
                ASSERT_TRUE (recorder.isRecordingSound());
            }

            if (cancel)
                recorder.cancel();
            else
                recorder.toggleRecording();

            EXPECT_FALSE (recorder.isArmed());
            EXPECT_FALSE (recorder.isRecordingSound());
            announce (soundStopped);
            announce (soundStarted, 41);
            announce (soundStopped);

            EXPECT_TRUE (awaitTakes (1));
            EXPECT_EQ (awaitTake (ends), juce::File());
            EXPECT_TRUE (finished.existsAsFile());
            EXPECT_EQ (messages.lastValue (recordingDisarmed, 1).toString(),
                       cancel ? finished.getFullPathName() : juce::String());
        }
    }

    const auto ends = countEnds();
    recorder.cancel();
    EXPECT_TRUE (awaitTakes (0));
    EXPECT_EQ (awaitTake (ends), juce::File());
    EXPECT_EQ (messages.count (recordingWritten), 1);
}

TEST_F (Recorder, ClearingATakeWhileItIsCompletedDropsItAndSaysSoOnce)
{
    if (! SlowDisk::works())
        GTEST_SKIP() << "Only the GNU C library lets the writes be slowed.";

    recorder.toggleRecording();
    instrument.noteOn (36);
    instrument.renderSeconds (0.2);

    // Each write takes a while, so the take is still being completed when the clearing comes.
    ASSERT_TRUE (actAsATakeIsCompleted (instrument, recorder, 36, [&] { recorder.cancel(); }));

    EXPECT_TRUE (awaitTakes (0));
    dispatchPendingMessages();
    EXPECT_EQ (messages.types(), (std::vector { recordingArmed, recordingStarted, recordingDisarmed }));
}

TEST_F (Recorder, NeverReplacesAnotherFile)
{
    namePreset ("Deep Bass");
    const auto recordings = libraryFile ("Recordings");
    ASSERT_TRUE (recordings.createDirectory());

    // Others' takes of this preset, armed in this second or the next two, and of its note under the names that follow.
    const auto now = juce::Time::getCurrentTime();
    juce::Array<juce::File> others;

    for (int second = 0; second < 3; ++second)
    {
        const auto stem = "deep-bass (" + (now + juce::RelativeTime::seconds (second)).formatted ("%Y-%m-%d %H-%M-%S");
        others.add (recordings.getChildFile (stem + ").wav"));
        others.add (recordings.getChildFile ("C3-" + stem + ") (2).wav"));
    }

    for (const auto& other : others)
        ASSERT_TRUE (other.replaceWithText (other.getFileName()));

    const auto take = recordOneChunk (48);
    EXPECT_TRUE (std::regex_match (take.getFileName().toStdString(),
                                   std::regex (R"(C3-deep-bass \(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\) \(2\) \(2\)\.wav)")))
        << take.getFileName();
    EXPECT_EQ (readTake (take, instrument.sampleRate)[0].size(), 64u);

    for (const auto& other : others)
        EXPECT_EQ (other.loadFileAsString(), other.getFileName());

    EXPECT_EQ (countTakes(), others.size() + 1);
}

TEST_F (Recorder, TheAudioThreadWaitsForNoLockAndWritesNoFileFromATakesStartToItsEnd)
{
    if (! LockWatch::works())
        GTEST_SKIP() << "Only the GNU C library lets the mutexes be watched.";

    Signal chunk (4096, 0.5f);
    float* const channels[] { chunk.data() };
    const juce::AudioBuffer<float> block (channels, 1, static_cast<int> (chunk.size()));

    // A sound's edges, without the recorder: what the engine's own messages wait for.
    std::vector<const void*> engineLocks;

    {
        const LockWatch watch;
        announce (soundStarted, 40);
        announce (soundStopped);
        engineLocks = watch.waitedFor();
    }

    enum class Ending
    {
        silence,
        disarming,
        clearing
    };

    for (const auto ending : { Ending::silence, Ending::disarming, Ending::clearing })
    {
        SCOPED_TRACE (static_cast<int> (ending));
        recorder.toggleRecording();
        std::vector<const void*> waited;
        int writes = 0;

        const auto playAudio = [&] (const std::function<void()>& audioWork)
        {
            const LockWatch watch;
            audioWork();
            const auto seen = watch.waitedFor();
            waited.insert (waited.end(), seen.begin(), seen.end());
            writes += watch.writes();
        };

        playAudio ([&] { announce (soundStarted, 40); });

        for (int count = 0; count < 8; ++count)
            playAudio ([&] { recorder.writeBlock (block); });

        if (ending == Ending::disarming)
            recorder.toggleRecording();
        else if (ending == Ending::clearing)
            recorder.cancel();

        playAudio ([&] { recorder.writeBlock (block); });
        playAudio ([&] { announce (soundStopped); });

        EXPECT_EQ (writes, 0);

        if (ending == Ending::silence)
        {
            EXPECT_TRUE (awaitTake (0).existsAsFile());
        }

        for (const auto* mutex : waited)
            EXPECT_NE (std::count (engineLocks.begin(), engineLocks.end(), mutex), 0)
                << "the audio thread waits for a lock of the recorder's";
    }

    // The clearing drops the take under way alone.
    EXPECT_TRUE (awaitTakes (1));
    dispatchPendingMessages();
    EXPECT_EQ (messages.types(),
               (std::vector { recordingArmed, recordingStarted, recordingWritten, recordingArmed, recordingStarted,
                              recordingDisarmed, recordingArmed, recordingStarted, recordingDisarmed }));
}

TEST_F (Recorder, SaysAtArmingThatNoTakeCanBeMadeAndDoesNotPretendToRecord)
{
    const auto recordings = libraryFile ("Recordings");

    // A file where the folder would be; where root may mount one, a folder that cannot be written.
    std::vector<std::pair<const char*, std::function<bool()>>> cases {
        { "a file in the way", [&] { return recordings.create().wasOk(); } },
    };

#if JUCE_LINUX
    if (geteuid() == 0)
        cases.emplace_back (
            "a read-only folder",
            [&]
            {
                return recordings.deleteFile() && recordings.createDirectory()
                       && std::system (
                              ("mount -t tmpfs -o ro,size=1m tmpfs '" + recordings.getFullPathName() + "'").toRawUTF8())
                              == 0;
            });
#endif

    for (const auto& [name, makeUnwritable] : cases)
    {
        SCOPED_TRACE (name);
        ASSERT_TRUE (makeUnwritable());
        const auto ends = countEnds();
        recorder.toggleRecording();
        EXPECT_FALSE (recorder.isArmed());

        for (int sound = 0; sound < 2; ++sound)
        {
            announce (soundStarted, 36);
            announce (soundStopped);
        }

        EXPECT_EQ (awaitTake (ends), juce::File());
        dispatchPendingMessages();
        EXPECT_EQ (messages.types().back(), recordingDisarmed);
        EXPECT_EQ ((int) messages.lastValue (recordingDisarmed), (int) TakeProblem::cannotMakeFile);
        EXPECT_EQ (messages.count (recordingStarted), 0);
        EXPECT_EQ (messages.count (recordingArmed), countEnds());
    }

#if JUCE_LINUX
    if (geteuid() == 0)
    {
        EXPECT_EQ (std::system (("umount '" + recordings.getFullPathName() + "'").toRawUTF8()), 0);
    }
#endif
}

TEST_F (Recorder, ATakeThatCannotBeRenamedIsAnnouncedUnderItsFirstName)
{
    if (! NoRenames::works())
        GTEST_SKIP() << "Only the GNU C library lets the renames be failed.";

    namePreset ("Deep Bass");
    juce::File take;

    {
        const NoRenames noRenames;
        take = recordOneChunk (48, Signal (64, 0.25f));
    }

    EXPECT_TRUE (std::regex_match (take.getFileName().toStdString(),
                                   std::regex (R"(deep-bass \(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\)\.wav)")))
        << take.getFileName();
    EXPECT_EQ (readTake (take, instrument.sampleRate)[0], Signal (64, 0.25f));
    EXPECT_EQ (countTakes(), 1);
}

#if JUCE_LINUX
TEST_F (Recorder, ATakeCutShortByAFullDiskKeepsWhatWasWrittenAndSaysSo)
{
    // Most file systems write what fits and then refuse; btrfs refuses the whole write at once.
    for (const auto refusesWhole : { false, true })
    {
        SCOPED_TRACE (refusesWhole ? "the disk refuses a write whole" : "the disk writes what fits");

        // Only the GNU C library lets the writes be failed.
        if (refusesWhole && ! FullDisk::works())
            continue;

        const auto ends = countEnds();
        recorder.toggleRecording();
        instrument.render (1024);

        // Files may grow to 60 kB, which holds about a fifth of the note.
        constexpr std::int64_t limit = 60000;
        StereoSignal played;
        auto silent = false;

        if (refusesWhole)
        {
            const FullDisk full (limit);
            played = instrument.play (60, 0.5);
            silent = instrument.renderUntilSilent();
            ASSERT_TRUE (runMessageLoopUntil ([&] { return countEnds() > ends; }, 10000));
        }
        else
        {
            rlimit usual {};
            getrlimit (RLIMIT_FSIZE, &usual);
            const rlimit small { limit, usual.rlim_max };
            const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);
            setrlimit (RLIMIT_FSIZE, &small);
            played = instrument.play (60, 0.5);
            silent = instrument.renderUntilSilent();
            const auto ended = runMessageLoopUntil ([&] { return countEnds() > ends; }, 10000);
            setrlimit (RLIMIT_FSIZE, &usual);
            std::signal (SIGXFSZ, usualHandler);
            ASSERT_TRUE (ended);
        }

        ASSERT_TRUE (silent);
        const auto take = awaitTake (ends);
        ASSERT_TRUE (take.existsAsFile());
        auto [left, right] = readTake (take, instrument.sampleRate);
        // A disk that refuses whole writes keeps less than one that writes short: at most the stream's buffer of
        // 32 kB goes, so more than a quarter of what fits stays.
        ASSERT_GT (left.size(), static_cast<size_t> (limit / 6 / 4));
        ASSERT_LT (left.size(), played.left.size() / 2);

        // The header counts what the file holds, and that is the sound up to where the disk filled.
        const auto headerSize = take.getSize() - 6 * static_cast<juce::int64> (left.size());
        EXPECT_TRUE (headerSize > 0 && headerSize < 200) << headerSize;
        EXPECT_LE (maxDifference (left, slice (played.left, 0, static_cast<int> (left.size()))), oneBit);
        EXPECT_LE (maxDifference (right, slice (played.right, 0, static_cast<int> (right.size()))), oneBit);
        EXPECT_TRUE (take.deleteFile());
        EXPECT_EQ (countTakes(), 0);
    }
}

// On btrfs a full disk refuses a write whole, and a block written again needs room for its copy.
TEST_F (Recorder, ATakeOnAFullBtrfsKeepsWhatReachedTheDisk)
{
    const SmallBtrfs disk (libraryFile ("Recordings"), 200000);

    if (! disk.isReady())
        GTEST_SKIP() << "Only root can mount a small btrfs, where btrfs and its tools are installed.";

    recorder.toggleRecording();
    const auto played = instrument.play (36, 1.0);
    ASSERT_TRUE (instrument.renderUntilSilent());

    const auto take = awaitTake (0);
    ASSERT_TRUE (take.existsAsFile());
    auto [left, right] = readTake (take, instrument.sampleRate);
    ASSERT_GT (left.size(), 10000u);
    ASSERT_LT (left.size(), played.left.size());
    EXPECT_LE (maxDifference (left, slice (played.left, 0, static_cast<int> (left.size()))), oneBit);
    EXPECT_LE (maxDifference (right, slice (played.right, 0, static_cast<int> (right.size()))), oneBit);
}
#endif

namespace
{
/** An instance in another process that arms the recorder and, when asked, holds a note, until it is ended. */
const ChildTaskRegistration recordingInstance ("record until ended",
                                               [] (const juce::StringArray& arguments)
                                               {
                                                   Instrument instrument;
                                                   auto& recorder = instrument.processor.getAudioFileRender();
                                                   recorder.toggleRecording();

                                                   if (arguments[0] == "sounding")
                                                       instrument.noteOn (36);

                                                   // Paced about as the device would pace it.
                                                   for (const Deadline deadline (60000); ! deadline.hasPassed();)
                                                   {
                                                       instrument.render (instrument.blockSize);
                                                       juce::Thread::sleep (5);
                                                   }

                                                   return 1;
                                               });

/** Whether a take's header agrees with its length: what the WAV reader makes of it, and the frames that it holds. */
juce::int64 countFramesRead (const juce::File& file)
{
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    return reader != nullptr && reader->bitsPerSample == 24 && reader->numChannels == 2 ? reader->lengthInSamples : -1;
}
} // namespace

// A take cut off by a crash, or by the end of its process, reads as a WAV file at once, and the next start gives it
// the frames that it holds; one that holds none goes. A take that a running instance still writes is left alone.
TEST_F (Recorder, ATakeCutOffByACrashIsAWavFileAndTheNextStartMendsIt)
{
    auto armed = startChildTask ("record until ended", { "armed" });
    auto sounding = startChildTask ("record until ended", { "sounding" });
    ASSERT_NE (armed, nullptr);
    ASSERT_NE (sounding, nullptr);

    const auto recordings = libraryFile ("Recordings");
    const auto findTakes = [&] { return recordings.findChildFiles (juce::File::findFiles, false, "*.wav"); };
    const auto largest = [&]
    {
        juce::int64 size = 0;

        for (const auto& file : findTakes())
            size = std::max (size, file.getSize());

        return size;
    };

    ASSERT_TRUE (runMessageLoopUntil ([&] { return findTakes().size() == 2 && largest() > 100000; }, 30000));

    // Other files beside them: one named as a take but made elsewhere, and a copy of a take under another name.
    const auto foreign = recordings.getChildFile ("other (2024-05-01 13-07-09).wav");
    const auto copy = recordings.getChildFile ("mine.wav");
    ASSERT_TRUE (foreign.replaceWithText (juce::String::repeatedString ("RIFF", 100)));

    for (const auto& take : findTakes())
    {
        SCOPED_TRACE (take.getFileName());

        if (take != foreign)
        {
            EXPECT_EQ (countFramesRead (take), 0) << "no header";
            EXPECT_EQ (TakeFile::mendLeftOver (take), TakeFile::Mend::none) << "mended while it was written";

            if (take.getSize() > 100000)
            {
                ASSERT_TRUE (take.copyFileTo (copy));
            }
        }
    }

    const auto copyBefore = copy.loadFileAsString();
    armed->kill();
    sounding->kill();
    std::ignore = armed->waitForProcessToFinish (10000);
    std::ignore = sounding->waitForProcessToFinish (10000);

    const Instrument nextStart;
    const auto isMended = [&]
    {
        const auto left = findTakes();
        return left.size() == 3
               && std::all_of (left.begin(), left.end(),
                               [&] (const juce::File& file)
                               { return file == foreign || file == copy || countFramesRead (file) > 0; });
    };

    ASSERT_TRUE (runMessageLoopUntil (isMended, 10000));

    for (const auto& take : findTakes())
    {
        if (take != foreign && take != copy)
        {
            EXPECT_EQ (countFramesRead (take) * 6 + 104, take.getSize());
        }
    }

    EXPECT_EQ (copy.loadFileAsString(), copyBefore);
    EXPECT_EQ (foreign.loadFileAsString(), juce::String::repeatedString ("RIFF", 100));
}

// The most that a WAV header can count, whatever is in the file: one frame more and its sizes would not fit.
TEST (TakeFile, AMendedTakeCountsNoMoreThanAWavHeaderHolds)
{
    const TemporaryFolder folder;

    for (const auto length : { juce::int64 { 104 + 6 * 1000 + 5 }, juce::int64 { 5 } << 30 })
    {
        SCOPED_TRACE (length);
        juce::File file;

        {
            const auto take = TakeFile::create (folder.get(), "t (2024-05-01 13-07-09).wav", 48000.0);
            ASSERT_NE (take, nullptr);
            file = take->getFile();
        }

        // Left as a process that ended would leave it, longer than its header says, a frame there in part.
        std::filesystem::resize_file (omb::toPath (file), static_cast<std::uintmax_t> (length));
        ASSERT_EQ (TakeFile::mendLeftOver (file), TakeFile::Mend::mended);

        juce::FileInputStream header (file);
        ASSERT_TRUE (header.setPosition (4));
        const auto riffSize = static_cast<juce::int64> (static_cast<juce::uint32> (header.readInt()));
        EXPECT_EQ (riffSize, file.getSize() - 8);
        EXPECT_EQ ((file.getSize() - 104) % 6, 0);
        EXPECT_EQ (countFramesRead (file), (file.getSize() - 104) / 6);

        if (length > 0xffffffff)
            EXPECT_GT (riffSize + 6, 0xffffffff);
        else
            EXPECT_EQ (countFramesRead (file), 1000);

        EXPECT_TRUE (file.deleteFile());
    }
}

TEST_F (Recorder, ATakeEndsWhereAWavFileIsFullAndSaysSo)
{
    constexpr int longest = 1000;
    OMB_AudioFileRender small (instrument.engine(), instrument.processor.getPresetManager(), longest);
    const MessageLog told (small, Delivery::asynchronous);
    Signal mono (512, 0.25f);
    float* const channels[] { mono.data() };

    small.toggleRecording();
    announce (soundStarted, 40);

    for (int chunk = 0; chunk < 3; ++chunk)
        small.writeBlock (juce::AudioBuffer<float> (channels, 1, static_cast<int> (mono.size())));

    // It has ended while the sound goes on.
    EXPECT_FALSE (small.isArmed());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return told.count (recordingWritten) == 1; }, 10000));
    EXPECT_EQ ((int) told.lastValue (recordingWritten, 1), (int) TakeProblem::tooLong);
    EXPECT_EQ (countFramesRead (juce::File (told.lastValue (recordingWritten).toString())), longest);
    announce (soundStopped);
}

// A disk that falls behind for a while costs a take nothing as long as the take's FIFO holds two seconds at its rate;
// beyond that the take says that it lost audio.
TEST_F (Recorder, ASlowDiskLosesNothingWithinTwoSecondsAndBeyondThatTheTakeSaysSo)
{
    if (! SlowDisk::works())
        GTEST_SKIP() << "Only the GNU C library lets the writes be slowed.";

    for (const auto rate : { 48000.0, 192000.0 })
    {
        for (const auto seconds : { 1.5, 2.5 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, " + juce::String (seconds) + " s");
            const auto frames = static_cast<int> (rate * seconds);
            const auto ends = countEnds();
            Signal mono (64);
            float* const channels[] { mono.data() };
            recorder.setSampleRate (static_cast<float> (rate));
            recorder.toggleRecording();

            {
                // The writer thread is held in its first write while the whole sound comes.
                const SlowDisk slow (1000);
                announce (soundStarted, 40);

                for (int start = 0; start < frames; start += 64)
                {
                    for (size_t frame = 0; frame < mono.size(); ++frame)
                        mono[frame] = static_cast<float> ((start + static_cast<int> (frame)) % 1000) / 1000.0f;

                    recorder.writeBlock (juce::AudioBuffer<float> (channels, 1, 64));
                }

                announce (soundStopped);
            }

            const auto take = awaitTake (ends);
            const auto problem = (int) messages.lastValue (recordingWritten, 1);

            if (seconds < 2.0)
            {
                EXPECT_EQ (countFramesRead (take), frames);
                EXPECT_EQ (problem, (int) TakeProblem::none);
            }
            else
            {
                EXPECT_GE (countFramesRead (take), static_cast<juce::int64> (rate * 2.0));
                EXPECT_LT (countFramesRead (take), frames);
                EXPECT_EQ (problem, (int) TakeProblem::diskTooSlow);
            }
        }
    }
}

TEST_F (Recorder, ALaterTakeSaysNothingUntilTheEarlierOneHasEnded)
{
    if (! SlowDisk::works())
        GTEST_SKIP() << "Only the GNU C library lets the writes be slowed.";

    recorder.toggleRecording();
    instrument.noteOn (36);
    instrument.renderSeconds (0.2);

    ASSERT_TRUE (actAsATakeIsCompleted (instrument, recorder, 36, [&] { recorder.toggleRecording(); }));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return messages.count (recordingArmed) == 2; }, 10000));
    EXPECT_EQ (messages.types(), (std::vector { recordingArmed, recordingStarted, recordingWritten, recordingArmed }));
}

namespace
{
/** Whether the messages are takes one after the other, each armed, perhaps started, and then ended once, with a
    clearing of the last take between them, and every take ended. */
bool isWholeTakes (const std::vector<MessageType>& types)
{
    auto last = recordingDisarmed;

    for (const auto type : types)
    {
        const auto follows = [&] (std::initializer_list<MessageType> before)
        { return std::find (before.begin(), before.end(), last) != before.end(); };

        if ((type == recordingArmed && ! follows ({ recordingDisarmed, recordingWritten }))
            || (type == recordingStarted && ! follows ({ recordingArmed }))
            || (type == recordingWritten && ! follows ({ recordingStarted })))
            return false;

        last = type;
    }

    return last == recordingDisarmed || last == recordingWritten;
}
} // namespace

// The user's clicks and the notes meet at any moment: a take the audio thread is writing into may be dropped, and a
// sound may start or end just as a take is armed or dropped.
TEST_F (Recorder, TakesStayWholeAndInOrderWhileTheUserAndTheNotesMeetAtRandom)
{
    for (const auto releaseId : { ParameterId::adsr1Release, ParameterId::adsr2Release, ParameterId::adsr3Release,
                                  ParameterId::adsr4Release, ParameterId::adsr5Release })
        instrument.setNormalised (releaseId, 0.05f);

    for (const auto seed : { 1, 2, 3, 4 })
    {
        SCOPED_TRACE (seed);
        std::atomic<bool> playing { true };

        // Blocks of the device's size, each as fast as it goes; notes of a few blocks and rests between them.
        TestThread audio (
            [&]
            {
                juce::Random random (seed);

                while (playing)
                {
                    const auto note = 30 + random.nextInt (30);
                    instrument.noteOn (note);
                    instrument.render (instrument.blockSize * (1 + random.nextInt (40)));
                    instrument.noteOff (note);
                    instrument.render (instrument.blockSize * random.nextInt (60));
                }
            });

        juce::Random random (seed * 7919);
        int actions = 0;
        auto nextAction = juce::Time::getMillisecondCounter();

        std::ignore = runMessageLoopUntil (
            [&]
            {
                if (juce::Time::getMillisecondCounter() < nextAction)
                    return false;

                if (random.nextInt (4) == 0)
                    recorder.cancel();
                else
                    recorder.toggleRecording();

                nextAction = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (random.nextInt (25));
                return ++actions == 80;
            },
            60000);

        if (recorder.isArmed())
            recorder.toggleRecording();

        playing = false;
        audio.join();

        EXPECT_TRUE (runMessageLoopUntil ([&] { return isWholeTakes (messages.types()); }, 20000));
        EXPECT_TRUE (isWholeTakes (messages.types()));

        for (const auto& file : libraryFile ("Recordings").findChildFiles (juce::File::findFiles, false))
        {
            const auto frames = countFramesRead (file);
            EXPECT_TRUE (frames >= 0 && frames * 6 + 104 == file.getSize()) << file.getFileName();
        }
    }
}
