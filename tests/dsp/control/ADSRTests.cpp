/*
 * Checks an envelope generator by driving its gate and reading its outputs and its stage. The rig
 * sets the times and levels before it prepares the module, then the tests run it sample by sample
 * or in longer stretches. Expected lengths come from a formula for the curved segments, so they
 * can be compared at any sample rate. The rest covers restarting a note, the delayed second output
 * and the sampler's own mode.
 */
#include "dsp/control/ADSR.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
using Out = OMB_ADSR::Out;
using Stage = OMB_ADSR::Stage;

struct EnvelopeRig : ModuleRig<OMB_ADSR>
{
    // With these defaults the envelope rises for 10 ms, decays to half, and is at its sustain well
    // before 100 ms have passed.
    explicit EnvelopeRig (float rate = 48000.0f, float level = 1.0f) : ModuleRig (OMB_ModuleId::adsr2)
    {
        setReal (ParameterId::adsr2Attack, 0.01f);
        setReal (ParameterId::adsr2Decay, 0.05f);
        setNormalised (ParameterId::adsr2Sustain, 0.5f);
        setReal (ParameterId::adsr2Release, 0.1f);
        setNormalised (ParameterId::adsr2Level, level);
        prepare (rate);
    }

    void startNote() { feed (OMB_ADSR::In::gate, { toSignal (Gate::start), toSignal (Gate::held) }); }
    void endNote() { feed (OMB_ADSR::In::gate, { toSignal (Gate::release), toSignal (Gate::off) }); }

    Stage getStage() const
    {
        return static_cast<Stage> (static_cast<int> (module.getDisplayValue (DisplayId::envelopeStage)));
    }

    /** The number of samples until a stage begins. */
    int runUntil (Stage stage)
    {
        // The limit keeps a stage that never comes from hanging the test. The count is then
        // 100000, far from any expected length.
        int count = 0;

        for (; getStage() != stage && count < 100000; ++count)
            run (1);

        return count;
    }
};

/** The share of its time that a segment needs for a distance: it aims 0.02 beyond its end, and takes it all for 1. */
double shareOfTime (double distance)
{
    // For a distance of 0.5 this is ln(26) / ln(51), about 0.83. A decay of 0.05 s at 48000 Hz
    // then takes about 1989 samples instead of 2400.
    return std::log ((distance + 0.02) / 0.02) / std::log (51.0);
}

TEST (ADSR, TheSegmentsTakeTheirTimesAtAnyRate)
{
    for (const auto rate : { 8000.0f, 44100.0f, 192000.0f })
    {
        EnvelopeRig rig (rate, 0.8f);
        EXPECT_EQ (rig.getStage(), Stage::idle);

        rig.startNote();
        EXPECT_NEAR (rig.runUntil (Stage::decay), 0.01 * rate, 3.0);
        // The output is scaled by the level, so the peak is 0.8 and the sustain 0.8 * 0.5 = 0.4.
        // The display value is taken before that scaling and shows 0.5.
        EXPECT_FLOAT_EQ (rig.output (Out::envelope).back(), 0.8f);
        EXPECT_NEAR (rig.runUntil (Stage::sustain), 0.05 * rate * shareOfTime (0.5), 3.0);
        rig.run (100);
        EXPECT_FLOAT_EQ (rig.output (Out::envelope).back(), 0.4f);
        EXPECT_FLOAT_EQ (rig.module.getDisplayValue (DisplayId::envelopeValue), 0.5f);
        EXPECT_TRUE (rig.module.isRunning());

        rig.endNote();
        EXPECT_NEAR (rig.runUntil (Stage::finished), 0.1 * rate * shareOfTime (0.5), 4.0);
        EXPECT_EQ (rig.output (Out::envelope).back(), 0.0f);
        EXPECT_FALSE (rig.module.isRunning());
    }
}

TEST (ADSR, ANewNoteStartsWhereTheLastOneStoodUnlessZeroResetIsOn)
{
    for (const auto zeroReset : { false, true })
    {
        EnvelopeRig rig;
        rig.setReal (ParameterId::adsr2ZeroReset, zeroReset);
        rig.startNote();
        // 4800 samples are 0.1 s, so the envelope stands at its sustain of 0.5 when the second
        // note arrives.
        rig.run (4800);
        rig.startNote();
        rig.run (1);
        EXPECT_EQ (rig.output (Out::envelope)[0], zeroReset ? 0.0f : 0.5f);
        EXPECT_EQ (rig.getStage(), Stage::attack);
        // In this mode the value stays at 1 with either setting, unlike in the sampler's mode
        // below.
        EXPECT_EQ (rig.module.noteStartLevel, 1.0f);
    }
}

TEST (ADSR, TheSecondOutputIsFiveMillisecondsLate)
{
    // 5 ms at 44100 Hz is 220.5 samples, which is cut to 220.
    for (const auto& [rate, delay] : { std::pair { 44100.0f, 220 }, std::pair { 48000.0f, 240 } })
    {
        EnvelopeRig rig (rate);
        rig.startNote();
        // Chunks of 37 samples don't divide the delay evenly, so it has to carry over from chunk
        // to chunk without a single differing sample.
        rig.run (2000, 37);
        EXPECT_EQ (maxDifference (slice (rig.output (Out::delayed), delay),
                                  slice (rig.output (Out::envelope), 0, 2000 - delay)),
                   0.0);
    }
}

TEST (ADSR, TheSamplersEnvelopeSkipsTheAttackAndAppliesTheSustainTwice)
{
    EnvelopeRig rig (48000.0f, 0.8f);
    rig.module.samplerEnvelopeMode = true;
    rig.startNote();
    rig.run (4800);
    // The delay is 240 samples here. Sample 239 is still silent and the next is already at full
    // level, so there is no ramp.
    EXPECT_EQ (rig.output (Out::delayed)[239], 0.0f);
    EXPECT_FLOAT_EQ (rig.output (Out::delayed)[240], 0.8f);
    // The level times the sustain twice: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ (rig.output (Out::delayed).back(), 0.2f);

    rig.startNote();
    rig.run (1);
    // In this mode the new note records the level at which the last one stood.
    EXPECT_FLOAT_EQ (rig.module.noteStartLevel, 0.2f);
}
} // namespace
