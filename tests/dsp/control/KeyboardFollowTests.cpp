/*
 * Sends note events to the module that turns keys into gate, pitch and trigger signals, and checks
 * the samples it puts out. Events carry an offset into the next chunk, so a test queues them, runs
 * the rig, and looks up where each gate value appears. Gates, glides, bend, the trigger delay,
 * retriggering and the release of all notes are first tested alone. The last test then mixes
 * random events and compares the gate with a simple set of held keys.
 */
#include "dsp/control/KeyboardFollow.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Out = OMB_KeyboardFollow::Out;
using Positions = std::vector<int>;

constexpr int rate = 48000;
// Pitch counts from note 60 as zero, so note 48 is -0.25 and one semitone is 1/48.
constexpr float octave = 0.25f;

struct FollowerRig : ModuleRig<OMB_KeyboardFollow>
{
    FollowerRig() : ModuleRig (OMB_ModuleId::keyboardFollow)
    {
        setReal (ParameterId::keyboardTriggerDelayTime, 0.0f);
        module.setTempo (120.0f);
        prepare (rate);
    }

    // Runs a chunk after each note, so they arrive one after another. None is released, so all
    // stay held.
    void hold (std::initializer_list<int> notes)
    {
        for (const auto note : notes)
        {
            module.noteOn (note, 0);
            run (maxChunkSize);
        }
    }

    void turnRetriggerOn()
    {
        setReal (ParameterId::keyboardLegatoOn, 0.0f);
        setReal (ParameterId::keyboardRetriggerMode, 1.0f);
    }

    // Looks only at the output of the latest run, and positions count from its start.
    Positions find (Gate gate, Out port = Out::gate) const
    {
        Positions positions;

        for (size_t i = 0; i < output (port).size(); ++i)
            if (toGate (output (port)[i]) == gate)
                positions.push_back (static_cast<int> (i));

        return positions;
    }
};

TEST (KeyboardFollow, ANoteOpensAndClosesTheGateAtItsOffsetsWithoutAGlide)
{
    FollowerRig rig;
    rig.module.noteOn (48, 2);
    // True before anything has run, so a note that is still queued counts as well.
    EXPECT_TRUE (rig.module.isGateActive());
    rig.run (5);
    // The gate is off, off, start, held, held: the start falls on offset 2. The pitch, in
    // contrast, is already right from the first sample of the chunk.
    EXPECT_EQ (rig.output (Out::gate), (Signal { 0, 0, 1, 2, 2 }));
    EXPECT_EQ (rig.output (Out::pitch), Signal (5, -octave));
    EXPECT_EQ (rig.output (Out::note), Signal (5, 48.0f));

    rig.module.noteOff (48, 1);
    rig.run (4);
    EXPECT_EQ (rig.output (Out::gate), (Signal { 2, 3, 0, 0 }));
    EXPECT_EQ (rig.find (Gate::release, Out::delayedTrigger), Positions { 1 });
    EXPECT_FALSE (rig.module.isGateActive());
}

TEST (KeyboardFollow, OnlyAnOverlappingLegatoNoteKeepsTheGate)
{
    for (const auto legato : { false, true })
    {
        for (const auto overlaps : { false, true })
        {
            FollowerRig rig;
            rig.setReal (ParameterId::keyboardLegatoOn, legato);
            rig.hold ({ 60 });

            if (! overlaps)
                rig.module.noteOff (60, 7);

            rig.module.noteOn (72, 7);
            rig.run (maxChunkSize);
            EXPECT_EQ (rig.find (Gate::start), legato && overlaps ? Positions {} : Positions { 7 });
            EXPECT_EQ (rig.find (Gate::release), Positions {});
        }
    }
}

TEST (KeyboardFollow, AGlideTakesItsBeatsAtTheTempoAndFollowsItsCurve)
{
    struct Case
    {
        float glide, curve;
        bool ownTempo;
        // Halfway in time, the middle curve has covered half of the interval, the lowest 0.5^3 =
        // 0.125, and the highest 1 - 0.5^3 = 0.875.
        double seconds, halfway;
    };

    // The host is at 120 bpm and the parameter at 60. The positions stand for 2/3, 1/24 and 1 beat.
    for (const auto& c : { Case { 0.5f, 0.5f, false, 1.0 / 3, 0.5 }, Case { 0.0f, 0.0f, true, 1.0 / 24, 0.125 },
                           Case { 0.6f, 1.0f, false, 0.5, 0.875 } })
    {
        FollowerRig rig;
        rig.setNormalised (ParameterId::keyboardGlide, c.glide);
        rig.setNormalised (ParameterId::keyboardCurve, c.curve);
        rig.setReal (ParameterId::keyboardBpm, 60.0f);
        rig.module.useOwnTempo = c.ownTempo;
        rig.hold ({ 60 });
        rig.module.noteOn (72, 0);
        // One percent longer than the glide, so the last sample must be exactly on the new note.
        rig.run (static_cast<int> (1.01 * c.seconds * rate));

        EXPECT_NEAR (rig.output (Out::pitch)[static_cast<size_t> (c.seconds * rate / 2)] / octave, c.halfway, 0.002);
        EXPECT_EQ (rig.output (Out::pitch).back(), octave);

        // Note 60 is still held, so letting go of 72 glides back to it.
        rig.module.noteOff (72, 0);
        rig.run (rate);
        EXPECT_EQ (rig.output (Out::pitch).back(), 0.0f);
    }
}

TEST (KeyboardFollow, BendIsSmoothedAndAddsToTheTuning)
{
    FollowerRig rig;
    rig.setReal (ParameterId::keyboardBend, 2.0f);
    rig.setReal (ParameterId::keyboardGlobalTune, -12.0f);
    rig.hold ({ 60 });
    rig.module.bendValue = 1.0f;
    rig.run (200);
    // The bend closes 0.5 percent of the remaining gap per sample. After 200 samples it has come
    // about 63 percent of the way, so the result is near -12 + 1.27 = -10.73 semitones.
    EXPECT_NEAR (rig.output (Out::pitch).back() * 48.0, -12.0 + 2.0 * (1.0 - std::pow (0.995, 200)), 1.0e-3);
}

TEST (KeyboardFollow, ATrillUnderAHeldWheelCannotRunAway)
{
    FollowerRig rig;
    rig.setReal (ParameterId::keyboardBend, 48.0f);
    rig.setNormalised (ParameterId::keyboardGlide, 1.0f);
    // The wheel adds 48 semitones, which is 1.0 in pitch units. After 400 overlapping notes with
    // the longest glide, the pitch must still lie within 5.
    rig.module.bendValue = 1.0f;

    for (int i = 0; i < 200; ++i)
        rig.hold ({ 60, 62 });

    EXPECT_LE (measurePeak (rig.output (Out::pitch)), 5.0);
}

TEST (KeyboardFollow, TheSamplersTriggerLagsByItsDelayUnlessTheNoteEndsFirst)
{
    FollowerRig rig;
    rig.setReal (ParameterId::keyboardTriggerDelayTime, 0.0101f); // 484.8 samples
    rig.module.noteOn (60, 10);
    rig.run (1000);
    // 10 + 484.8 = 494.8, cut to 494. The held value then fills samples 495 to 999, which makes
    // 505.
    EXPECT_EQ (rig.find (Gate::start, Out::delayedTrigger), Positions { 494 });
    EXPECT_EQ (rig.find (Gate::held, Out::delayedTrigger).size(), 505u);

    rig.module.noteOff (60, 0);
    rig.hold ({ 62 });
    // Note 62 ends after a single chunk, before its delay has run out, so the trigger that was due
    // must be dropped.
    rig.module.noteOff (62, 0);
    rig.run (1000);
    EXPECT_EQ (rig.find (Gate::start, Out::delayedTrigger), Positions {});
}

TEST (KeyboardFollow, RetriggerRestartsTheUncoveredNoteWhateverTheChunkSize)
{
    struct Case
    {
        // The note-off's offset, and the sample where the release is expected. They can differ: in
        // a chunk of 64, an offset of 40 gives a release at 30.
        int chunkSize, offset, release;
    };

    for (const auto& c : { Case { 64, 5, 5 }, Case { 64, 40, 30 }, Case { 16, 15, 15 }, Case { 1, 0, 0 } })
    {
        FollowerRig rig;
        rig.turnRetriggerOn();
        rig.hold ({ 60, 64 });
        // Uncovers note 60, which is still held. Its start follows one sample after the release,
        // even when that sample belongs to the next chunk, as with offset 15 in a chunk of 16.
        rig.module.noteOff (64, c.offset);
        rig.run (maxChunkSize, c.chunkSize);
        EXPECT_EQ (rig.find (Gate::release), Positions { c.release });
        EXPECT_EQ (rig.find (Gate::start), Positions { c.release + 1 });
        EXPECT_EQ (rig.module.getCurrentNote(), 60);
    }
}

TEST (KeyboardFollow, ANoteOffWithNothingHeldChangesNothing)
{
    FollowerRig rig;
    rig.module.noteOff (60, 3);
    rig.module.releaseAllNotes();
    EXPECT_FALSE (rig.module.isGateActive());
    // 0 is what the module reports before it has played any note.
    EXPECT_EQ (rig.module.getCurrentNote(), 0);
}

TEST (KeyboardFollow, ReleasingEveryHeldNoteEndsOnTheOldestOrTheNewest)
{
    using Order = OMB_KeyboardFollow::ReleaseOrder;

    for (const auto& [order, lastNote] : { std::pair { Order::oldestFirst, 60 }, std::pair { Order::newestFirst, 40 } })
    {
        FollowerRig rig;
        rig.hold ({ 40, 50, 60 });
        rig.module.releaseAllNotes (order);
        rig.run (maxChunkSize);

        // Three notes are let go, but the gate closes only once. The order just decides which note
        // is the last to count as current.
        EXPECT_EQ (rig.find (Gate::release).size(), 1u);
        EXPECT_FALSE (rig.module.isGateActive());
        EXPECT_EQ (rig.module.getCurrentNote(), lastNote);
    }
}

TEST (KeyboardFollow, OneNoteOffEndsAnyNumberOfRepeatsOfItsNote)
{
    FollowerRig rig;

    for (int i = 0; i < 1000; ++i)
        rig.module.noteOn (i % 128, 0);

    // Leaves out note 0, so the gate has to stay open until that one is released too.
    for (int note = 1; note < 128; ++note)
        rig.module.noteOff (note, 0);

    rig.run (1);
    EXPECT_TRUE (rig.module.isGateHeld());
    rig.module.noteOff (0, 0);
    rig.run (1);
    EXPECT_FALSE (rig.module.isGateActive());
}

TEST (KeyboardFollow, TheGateFollowsTheKeysThroughAnyOrderOfEvents)
{
    juce::Random random (1);

    for (int trial = 0; trial < 2000; ++trial)
    {
        FollowerRig rig;
        // The model of what is held. It changes in the order of the calls, while the offsets are
        // drawn freely and may run backwards within a chunk, so the gate is expected to follow the
        // order of the calls.
        std::set<int> keys;

        for (int chunk = 0; chunk < 6; ++chunk)
        {
            // Half of the chunks are only 1 to 3 samples long, which often leaves a release and
            // the start after it in different chunks.
            const auto size = 1 + random.nextInt (random.nextBool() ? 3 : maxChunkSize);
            rig.setReal (ParameterId::keyboardLegatoOn, random.nextBool());
            rig.setReal (ParameterId::keyboardRetriggerMode, random.nextBool());

            for (int event = random.nextInt (4); event > 0; --event)
            {
                // With just three notes, repeats and note-offs for keys that aren't down come up
                // often.
                const auto note = 60 + random.nextInt (3);

                if (random.nextBool())
                {
                    rig.module.noteOn (note, random.nextInt (size));
                    keys.insert (note);
                }
                else
                {
                    rig.module.noteOff (note, random.nextInt (size));
                    keys.erase (note);
                }
            }

            rig.run (size);
        }

        // Gives a start that was pushed past the end of the last chunk one more sample to arrive
        // before the gate is compared.
        rig.run (1);
        ASSERT_EQ (rig.module.isGateHeld(), ! keys.empty()) << "trial " << trial;

        rig.module.releaseAllNotes();
        rig.run (1);
        ASSERT_FALSE (rig.module.isGateActive()) << "trial " << trial;
    }
}
} // namespace
