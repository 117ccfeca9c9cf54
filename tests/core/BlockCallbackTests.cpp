#include "library/presets/PresetManager.h"
#include "library/recording/AudioFileRender.h"
#include "library/samples/Sample.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/Threads.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

namespace
{
/** Counts a sound's starts and ends, where a take starts and ends too. Called on the audio thread, and allocates
    nothing. */
struct SoundEdges : OMB_MessageListener
{
    void onMessage (const OMB_Message& message) override
    {
        if (message.type == MessageType::soundStarted || message.type == MessageType::soundStopped)
            ++count;
    }

    int count = 0;
};

/** Where each parameter is in a block: a triangle of its own period, so that every switch and type comes round. */
float automatedValue (int parameter, int block)
{
    const auto period = 23 + (parameter * 7) % 61;
    const auto phase = static_cast<float> ((block + parameter * 13) % period) / static_cast<float> (period);
    return phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
}

struct HeapUse
{
    int edgeBlocks = 0, firstBlock = -1, calls = 0;
};

/** Whether a record control that follows these messages only ever shows a state that the recorder was in: armed
    before recording, recording before written, and idle again once disarmed. */
bool followsTakes (const std::vector<MessageType>& types)
{
    auto state = MessageType::recordingDisarmed;

    for (const auto type : types)
    {
        if ((type == MessageType::recordingArmed && state != MessageType::recordingDisarmed
             && state != MessageType::recordingWritten)
            || (type == MessageType::recordingStarted && state != MessageType::recordingArmed
                && state != MessageType::recordingStarted)
            || (type == MessageType::recordingWritten && state != MessageType::recordingStarted))
            return false;

        state = type;
    }

    return true;
}

/** Plays legato steps, each of which retriggers or glides, strikes the held note again, bends, and moves every
    parameter as a host's wrapper does on the audio thread, and rests now and then. Plays at least numBlocks, and
    on while more are wanted, up to ten times as many. */
HeapUse playAndAutomate (VeldoAudioProcessor& processor, SoundEdges& edges, int numBlocks,
                         const std::atomic<bool>& moreWanted)
{
    constexpr int blockSize = 256;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (1024);
    HeapUse use;
    int note = 40;

    for (int block = 0; block < numBlocks || (moreWanted && block < 10 * numBlocks); ++block)
    {
        midi.clear();

        // Now and then a rest, in which the sound ends.
        if (block % 200 == 150)
        {
            midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
        }
        else if (block % 200 > 150)
        {
        }
        else if (block % 6 == 0)
        {
            const auto next = 30 + (note * 7 + 5) % 40;
            midi.addEvent (juce::MidiMessage::noteOn (1, next, static_cast<juce::uint8> (60 + block % 60)), 17);
            midi.addEvent (juce::MidiMessage::noteOff (1, note), 90);
            note = next;
        }
        else if (block % 6 == 3)
        {
            midi.addEvent (juce::MidiMessage::noteOn (1, note, juce::uint8 { 100 }), 200);
        }

        midi.addEvent (juce::MidiMessage::pitchWheel (1, (block * 301) % 16384), 128);

        const auto edgesBefore = edges.count;
        int calls = 0;

        {
            const AllocationWatch watch;
            const auto& parameters = processor.getParameters();

            for (size_t index = 0; index < parameters.size(); ++index)
            {
                const auto value = automatedValue (static_cast<int> (index), block);
                parameters[index]->setValue (value);
                parameters[index]->sendValueChangedMessageToListeners (value);
            }

            processor.processBlock (buffer, midi);
            calls = watch.count();
        }

        if (edges.count != edgesBefore)
            ++use.edgeBlocks;

        if (calls > 0 && use.firstBlock < 0)
            use = { use.edgeBlocks, block, calls };
    }

    return use;
}
} // namespace

TEST (BlockCallback, AllocatesNothingWhileNotesPlayGlideAndEveryParameterMoves)
{
    if (! AllocationWatch::watchesNew())
        GTEST_SKIP() << "The sanitizers replace the allocator.";

    // The watch sees the language's allocator, and the C library's where it can.
    {
        int calls = 0;
        void* volatile escaped = nullptr;

        {
            const AllocationWatch watch;
            escaped = std::malloc (16);
            std::free (escaped);
            escaped = new int (1);
            delete static_cast<int*> (escaped);
            calls = watch.count();
        }

        ASSERT_EQ (calls, AllocationWatch::watchesMalloc() ? 4 : 2);
    }

    constexpr int numBlocks = 800;
    installTriodeTables();

    for (const auto withEditorAndTake : { false, true })
    {
        SCOPED_TRACE (withEditorAndTake ? "with the editor open, and takes armed, disarmed and cleared" : "alone");
        OpenEditor app;
        auto& processor = app.instrument.processor;
        app.instrument.engine().loadSampleIntoSampler (makeSample ({ makeSine (55.0, 48000.0, 24000, 0.8) }, 33),
                                                       false);

        if (withEditorAndTake)
            processor.getAudioFileRender().toggleRecording();
        else
            app.close();

        SoundEdges edges;
        const MessageSubscription subscription (app.instrument.engine(), edges, Delivery::synchronous);
        auto& recorder = processor.getAudioFileRender();
        const MessageLog takes (recorder, Delivery::asynchronous);

        // The audio thread is never the message thread, which meanwhile draws the editor. It plays on until the user
        // below has had a written take to clear, however late the writer thread comes to it.
        HeapUse use;
        std::atomic<bool> moreWanted { withEditorAndTake };
        TestThread audio ([&] { use = playAndAutomate (processor, edges, numBlocks, moreWanted); });

        // Once the first take has been written, every so often the user disarms the take, arms again, or clears it,
        // whatever the notes are doing.
        int turn = 0, disarms = 0, clears = 0;
        const auto finished = runMessageLoopUntil (
            [&]
            {
                if (withEditorAndTake && takes.count (MessageType::recordingWritten) > 0 && ++turn % 20 == 0)
                {
                    if (turn % 60 == 0)
                    {
                        recorder.cancel();
                        ++clears;
                        moreWanted = false;
                    }

                    disarms += recorder.isArmed() ? 1 : 0;
                    recorder.toggleRecording();
                }

                return audio.isDone();
            });

        audio.join();
        ASSERT_TRUE (finished);

        // What the control shows at last is what the recorder is, once the writer thread has done its part.
        const auto showsRecorder = [&]
        {
            const auto types = takes.types();
            const auto shownArmed =
                ! types.empty()
                && (types.back() == MessageType::recordingArmed || types.back() == MessageType::recordingStarted);
            return shownArmed == recorder.isArmed();
        };

        EXPECT_TRUE (runMessageLoopUntil (showsRecorder, 10000));
        dispatchPendingMessages();

        EXPECT_EQ (use.firstBlock, -1) << use.calls << " calls to the heap in block " << use.firstBlock;
        EXPECT_GE (use.edgeBlocks, 4) << "sounds start and end, and so do takes";
        EXPECT_TRUE (followsTakes (takes.types()));

        // Each clearing is announced once, and so is each disarming of a take whose arming was.
        const auto announced = takes.count (MessageType::recordingDisarmed);
        EXPECT_EQ (withEditorAndTake, clears > 0 && takes.count (MessageType::recordingWritten) > 0);
        EXPECT_GE (announced, clears);
        EXPECT_LE (announced, clears + disarms);
    }
}

TEST (BlockCallback, FadesOutAPresetChangeWhenBlocksAreLongerThanTheSelectionTimer)
{
    // 16,384 frames at 48 kHz last 341 ms, longer than the 250 ms after which the message thread loads a selection
    // that no block has taken, as for a host that has stopped calling.
    constexpr int blockSize = 16384;
    Instrument instrument (48000.0, blockSize);
    auto& presets = instrument.processor.getPresetManager();
    ASSERT_TRUE (presets.saveNewPreset ("a", OMB_Preset::defaultBank));
    ASSERT_TRUE (presets.saveNewPreset ("b", OMB_Preset::defaultBank));

    instrument.noteOn (81);
    instrument.render (blockSize);
    const auto level = measurePeak (instrument.render (blockSize).left);
    ASSERT_GT (level, 0.01);

    // The selection comes just after a block, and the host asks for the next one 300 ms later.
    presets.selectFilteredPreset (0);
    runMessageLoopFor (300);
    EXPECT_TRUE (presets.isLoadPending());

    // That block falls from full level to silence over its length.
    const auto next = instrument.render (blockSize).left;
    EXPECT_GT (measurePeak (slice (next, 0, 256)), level * 0.9);
    EXPECT_LT (measurePeak (slice (next, blockSize - 256)), level * 0.05);

    EXPECT_TRUE (runMessageLoopUntil ([&] { return presets.getCurrentPreset().name == "a"; }));
}
