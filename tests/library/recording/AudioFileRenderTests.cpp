#include "library/presets/WrappedXml.h"
#include "library/recording/AudioFileRender.h"
#include "tests/support/Instrument.h"
#include "tests/support/LockWatch.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

#include <regex>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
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
        recorder.toggleRecording();
        announce (soundStarted, note);
        recorder.writeBlock (juce::AudioBuffer<float> (channels, 1, static_cast<int> (mono.size())));
        announce (soundStopped);
        return lastTake();
    }

    juce::File lastTake()
    {
        dispatchPendingMessages();
        return messages.lastValue (recordingWritten).toString();
    }

    static int countTakes() { return libraryFile ("Recordings").getNumberOfChildFiles (juce::File::findFiles); }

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

    auto [left, right] = readTake (lastTake(), instrument.sampleRate);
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

TEST_F (Recorder, DisarmingDropsATakeUnderWayAndClearingDropsTheLastOneToo)
{
    const auto finished = recordOneChunk (36);

    // Not through pointers to the members, whose calls GCC's sanitizers misread.
    for (const auto cancel : { false, true })
    {
        EXPECT_TRUE (finished.exists());
        recorder.toggleRecording();
        announce (soundStarted, 40);
        ASSERT_TRUE (recorder.isWriting());

        if (cancel)
            recorder.cancel();
        else
            recorder.toggleRecording();

        EXPECT_FALSE (recorder.isWriting());
        announce (soundStopped);
        announce (soundStarted, 41);
    }

    dispatchPendingMessages();
    EXPECT_EQ (countTakes(), 0);
    EXPECT_EQ (messages.count (recordingDisarmed), 2);
    EXPECT_EQ (messages.count (recordingWritten), 1);
}

TEST_F (Recorder, WritesADisarmedOrClearedTakeToDiskHoldingNoLockThatASoundStartingWaitsFor)
{
    if (! LockWatch::works())
        GTEST_SKIP() << "Only the GNU C library lets the mutexes be watched.";

    Signal chunk (4096, 0.5f);
    float* const channels[] { chunk.data() };
    const juce::AudioBuffer<float> block (channels, 1, static_cast<int> (chunk.size()));

    for (const auto cancel : { false, true })
    {
        SCOPED_TRACE (cancel ? "cleared" : "disarmed");
        recorder.toggleRecording();
        std::vector<const void*> edgeLocks, heldWhileWriting;
        int writes = 0;

        {
            const LockWatch watch;
            announce (soundStarted, 40);
            edgeLocks = watch.waitedFor();
        }

        for (int count = 0; count < 8; ++count)
            recorder.writeBlock (block);

        // What is left of the take reaches the disk here, on the message thread.
        {
            const LockWatch watch;

            if (cancel)
                recorder.cancel();
            else
                recorder.toggleRecording();

            heldWhileWriting = watch.heldWhileWriting();
            writes = watch.writes();
        }

        announce (soundStopped);
        EXPECT_FALSE (edgeLocks.empty());
        EXPECT_GT (writes, 0);

        for (const auto* mutex : heldWhileWriting)
            EXPECT_EQ (std::count (edgeLocks.begin(), edgeLocks.end(), mutex), 0)
                << "a sound starting waits for a lock that is held while the take is written";
    }

    dispatchPendingMessages();
    EXPECT_EQ (messages.count (recordingDisarmed), 2);
    EXPECT_EQ (countTakes(), 0);
}

TEST_F (Recorder, StaysArmedWhenTheFileCannotBeOpened)
{
    ASSERT_TRUE (libraryFile ("Recordings").create());
    EXPECT_EQ (recordOneChunk (36), juce::File());
    EXPECT_TRUE (recorder.isArmed());
}

#if JUCE_LINUX
TEST_F (Recorder, ATakeCutShortByAFullDiskKeepsWhatWasWrittenAndSaysSo)
{
    recorder.toggleRecording();
    instrument.render (1024);

    // Files of this process may grow to 60 kB, which holds about a fifth of the note.
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit small { 60000, usual.rlim_max };
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &small);
    const auto played = instrument.play (60, 0.5);
    const auto silent = instrument.renderUntilSilent();
    setrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, usualHandler);

    ASSERT_TRUE (silent);
    const auto take = lastTake();
    ASSERT_TRUE (take.existsAsFile());
    auto [left, right] = readTake (take, instrument.sampleRate);
    ASSERT_GT (left.size(), 9000u);
    ASSERT_LT (left.size(), played.left.size() / 2);

    // The header counts what the file holds, and that is the sound up to where the disk filled.
    const auto headerSize = take.getSize() - 6 * static_cast<juce::int64> (left.size());
    EXPECT_TRUE (headerSize > 0 && headerSize < 200) << headerSize;
    EXPECT_LE (maxDifference (left, slice (played.left, 0, static_cast<int> (left.size()))), oneBit);
    EXPECT_LE (maxDifference (right, slice (played.right, 0, static_cast<int> (right.size()))), oneBit);
    EXPECT_EQ (countTakes(), 1);
}
#endif
