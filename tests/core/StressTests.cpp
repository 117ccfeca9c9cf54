/*
 * Runs two instruments in one process while five threads work on them together: one renders audio,
 * three workers change parameters, states and samples, and the test's own thread opens editors,
 * switches presets and toggles recording. The threads share the instrument pair and two atomic
 * flags, one reporting bad output and one telling the audio thread that the workers have finished.
 * Once the audio thread is joined, both instruments must still play a state saved at the start,
 * and are then destroyed in either order.
 */
#include "library/presets/PresetManager.h"
#include "library/recording/AudioFileRender.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/Threads.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Instruments = std::array<std::unique_ptr<Instrument>, 2>;

/** A thread that does a fixed number of steps, each on one of the two instruments, with a random source of its own. */
class Worker
{
public:
    using Step = std::function<void (juce::Random&, Instrument&)>;

    // The instruments are held by reference, so they must outlive the worker. The random source is
    // created inside the thread, which makes each worker's choices repeatable for its seed, though
    // not how the threads interleave.
    Worker (Instruments& instruments, int seed, int numSteps, Step step)
        : thread (
            [&instruments, seed, numSteps, step = std::move (step), this]
            {
                juce::Random random (seed);

                for (int i = 0; i < numSteps; ++i)
                {
                    step (random, *instruments[static_cast<size_t> (random.nextInt (2))]);
                    std::this_thread::sleep_for (std::chrono::milliseconds (random.nextInt (3)));
                }
            })
    {
    }

    bool isDone() const { return thread.isDone(); }

private:
    TestThread thread;
};
} // namespace

TEST (Stress, TwoInstancesOnOneLibraryPlayThroughEveryThreadAtOnce)
{
    installFactoryLibrary();
    installTriodeTables();

    // Each order of destruction, with seeds of its own.
    for (const size_t firstToGo : { 0u, 1u })
    {
        SCOPED_TRACE (firstToGo);
        // Seeds run from 0 to 4 in the first pass and from 100 to 104 in the second, so no two
        // threads share a sequence.
        const auto seed = static_cast<int> (firstToGo) * 100;
        Instruments instruments { std::make_unique<Instrument>(), std::make_unique<Instrument>() };
        const auto numSamples = instruments[0]->engine().getNumSamples();
        const auto numPresets = instruments[0]->processor.getPresetManager().getNumFilteredPresets();
        ASSERT_GT (numSamples, 1);
        // Both counts become bounds for nextInt() further down, which needs a bound above zero.
        ASSERT_GT (numPresets, 1);
        // Taken before any thread starts, so it is a known state to return to at the end.
        const auto firstState = instruments[0]->getState();

        std::atomic<bool> finite { true };
        std::atomic<bool> workersDone { false };
        // The audio thread renders at least 300 blocks even if the workers finish early, and gives
        // up after 20000 so that a stuck worker can't keep it running forever.
        constexpr int numSteps = 40, minimumBlocks = 300, maximumBlocks = 20000;

        TestThread audio (
            [&]
            {
                juce::Random random (seed);

                for (int block = 0; block < maximumBlocks && (block < minimumBlocks || ! workersDone); ++block)
                {
                    for (auto& instrument : instruments)
                    {
                        // One roll in 16 starts a note and one ends a note. Both draw from notes
                        // 30 to 69, so some note-offs hit a held note and others hit nothing.
                        if (const auto roll = random.nextInt (16); roll == 0)
                            instrument->noteOn (30 + random.nextInt (40), random.nextInt (256));
                        else if (roll == 1)
                            instrument->noteOff (30 + random.nextInt (40), random.nextInt (256));

                        const auto sound = instrument->render (256);

                        // Only ever cleared, never set again, so one bad block anywhere is still
                        // known after the join.
                        if (! isFinite (sound.left) || ! isFinite (sound.right))
                            finite = false;
                    }
                }
            });

        {
            // A host's automation, a host saving one instance and restoring it into either, and the sample browser.
            const Worker automation (instruments, seed + 1, numSteps * 10,
                                     [] (juce::Random& random, Instrument& instrument)
                                     {
                                         for (auto* parameter : instrument.processor.getParameters())
                                             if (random.nextInt (8) == 0)
                                                 parameter->setValue (random.nextFloat());
                                     });

            const Worker states (instruments, seed + 2, numSteps,
                                 [&] (juce::Random& random, Instrument& instrument)
                                 {
                                     const auto state = instrument.getState();
                                     // The target is drawn separately from the source, so a state
                                     // may go back into the instance it came from or into the
                                     // other one.
                                     instruments[static_cast<size_t> (random.nextInt (2))]->setState (state);
                                 });

            const Worker samples (instruments, seed + 3, numSteps,
                                  [numSamples] (juce::Random& random, Instrument& instrument)
                                  {
                                      if (random.nextInt (3) == 0)
                                          instrument.engine().clearSampler (true);
                                      else
                                          instrument.engine().loadSampleByIndex (random.nextInt (numSamples));
                                  });

            // The editor's own work belongs to the message thread: presets, recording, and the editor itself.
            std::array<std::unique_ptr<VeldoAudioProcessorEditor>, 2> editors;
            juce::Random random (seed + 4);

            for (int step = 0; step < numSteps * 2; ++step)
            {
                const auto which = static_cast<size_t> (random.nextInt (2));
                auto& processor = instruments[which]->processor;

                switch (random.nextInt (3))
                {
                    // Closes the editor if this instance has one open, otherwise opens one.
                    case 0: editors[which] = editors[which] ? nullptr : openEditor (processor); break;
                    case 1: processor.getPresetManager().selectFilteredPreset (random.nextInt (numPresets)); break;
                    default: processor.getAudioFileRender().toggleRecording(); break;
                }

                runMessageLoopFor (random.nextInt (20));
            }

            // Waits with the message loop running instead of blocking in a join, so messages are
            // still delivered while the workers finish.
            EXPECT_TRUE (
                runMessageLoopUntil ([&] { return automation.isDone() && states.isDone() && samples.isDone(); }));
            // Set even if the wait above failed, as the audio thread would otherwise go on to its
            // maximum. The editors stay open until that thread is done, because they live to the
            // end of this scope.
            workersDone = true;
            EXPECT_TRUE (runMessageLoopUntil ([&] { return audio.isDone(); }));
        }

        audio.join();
        ASSERT_FALSE (HasFailure());
        EXPECT_TRUE (finite);

        // Whatever happened, each instance takes a state and plays it.
        for (auto& instrument : instruments)
        {
            // An odd number of toggles leaves a recording running, so it is cancelled before the
            // instance is checked.
            instrument->processor.getAudioFileRender().cancel();
            instrument->setState (firstState);
            instrument->engine().allNotesOff();
            ASSERT_TRUE (instrument->renderUntilSilent (10.0));
            EXPECT_GT (measurePeak (instrument->play (45, 0.3).left), 0.01);
        }

        // Left to itself, the array would destroy its second element first. Resetting by hand
        // gives both orders: 0 then 1 in the first pass, 1 then 0 in the second.
        instruments[firstToGo].reset();
        instruments[1 - firstToGo].reset();
    }
}
