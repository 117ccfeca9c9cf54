/*
 * Runs the three mixer channels through one table of ports, parameters and meters, so that the
 * same checks cover them all. Steady inputs of 1 make an output sample equal to the product of
 * level, switch and envelope. Further tests cover the choice of envelope, the low-pass on the
 * dovix channel, invalid samples and idling.
 */
#include "dsp/mixing/Mixer.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
using In = OMB_Mixer::In;
using Out = OMB_Mixer::Out;
using P = ParameterId;

constexpr int rate = 48000;

struct Channel
{
    In input;
    Out output, beforeSwitch;
    // Despite the names of the mute parameters in the table below, a value of 1 lets the channel
    // through and 0 silences it.
    P level, on;
    DisplayId meter;
};

constexpr Channel channels[] {
    { In::sampler, Out::sampler, Out::samplerBeforeEnvelope, P::mixerLevelCh1, P::mixerMuteCh1,
      DisplayId::samplerChannel },
    { In::synth, Out::synth, Out::synthBeforeSwitch, P::mixerLevelCh2, P::mixerMuteCh2, DisplayId::synthChannel },
    { In::dovix, Out::dovix, Out::dovixBeforeSwitch, P::mixerLevelCh3, P::mixerMuteCh3, DisplayId::dovixChannel },
};

/** All channels on, at 0 dB, under open envelopes. */
struct MixerRig : ModuleRig<OMB_Mixer>
{
    MixerRig() : ModuleRig (OMB_ModuleId::mixer)
    {
        for (const auto& channel : channels)
        {
            setReal (channel.level, 0.0f);
            setReal (channel.on, 1.0f);
        }

        // The sampler normally follows the delayed envelope and the other two the plain one, so
        // both have to be open.
        feed (In::ampEnvelope, 1.0f);
        feed (In::delayedAmpEnvelope, 1.0f);
        prepare (rate);
    }
};

TEST (Mixer, EachChannelHasItsOwnLevelSwitchAndMeter)
{
    for (const auto& channel : channels)
    {
        MixerRig rig;
        rig.setReal (channel.level, -20.0f);
        rig.setReal (channel.on, 0.0f);
        rig.prepare (rate);
        rig.feed (channel.input, 1.0f);
        rig.run (4800);
        EXPECT_EQ (measurePeak (rig.output (channel.output)), 0.0);
        // This port comes after the level but before the switch: -20 dB is 0.1, even while the
        // channel is off.
        EXPECT_NEAR (rig.output (channel.beforeSwitch).back(), 0.1, 1.0e-5);
        // The flag concerns the synth alone, and is set both by its switch and, further down, by
        // its lowest level.
        EXPECT_EQ (rig.module.oscillatorSilent, channel.input == In::synth);

        // The meter also reads ahead of the switch, so the channel that is off still shows 0.1
        // while the others show 0.
        for (const auto& other : channels)
            EXPECT_NEAR (rig.module.getDisplayValue (other.meter), &other == &channel ? 0.1 : 0.0, 0.005);

        rig.setReal (channel.on, 1.0f);
        rig.run (125);
        // The switch closes 0.8 percent of the remaining distance per sample, so 125 samples reach
        // 1 - 0.366 = 0.634 of the level, about 0.063.
        EXPECT_NEAR (rig.output (channel.output).back(), 0.1 * (1.0 - std::pow (0.992, 125)), 1.0e-5);
        EXPECT_FALSE (rig.module.oscillatorSilent);

        // As a plain gain -60 dB would be 0.001; the bottom of the range counts as complete
        // silence instead.
        rig.setReal (channel.level, -60.0f);
        rig.run (4800);
        EXPECT_NEAR (rig.output (channel.output).back(), 0.0, 1.0e-9);
        EXPECT_EQ (rig.module.oscillatorSilent, channel.input == In::synth);
    }
}

TEST (Mixer, OnlyTheSamplerCanHaveAnEnvelopeOfItsOwn)
{
    for (const auto ownEnvelope : { false, true })
    {
        MixerRig rig;
        rig.module.useSamplerEnvelope = ownEnvelope;
        rig.feed (In::ampEnvelope, 0.5f);
        rig.feed (In::delayedAmpEnvelope, 0.25f);
        rig.feed (In::samplerEnvelope, 0.125f);

        for (const auto& channel : channels)
            rig.feed (channel.input, 1.0f);

        rig.run (4800);
        // Three different envelope values make it plain which one was applied: the sampler moves
        // from 0.25 to 0.125, and the others stay at 0.5.
        EXPECT_FLOAT_EQ (rig.output (Out::sampler).back(), ownEnvelope ? 0.125f : 0.25f);
        EXPECT_FLOAT_EQ (rig.output (Out::synth).back(), 0.5f);
        EXPECT_FLOAT_EQ (rig.output (Out::dovix).back(), 0.5f);
    }
}

TEST (Mixer, TheDovixIsThreeDecibelsDownAt280Hertz)
{
    MixerRig rig;
    rig.feed (In::dovix, makeSine (280.0, rate, rate / 2));
    rig.run (rate / 2);
    EXPECT_NEAR (measureAmplitude (slice (rig.output (Out::dovix), rate / 4), 280.0, rate), std::sqrt (0.5), 0.001);
}

TEST (Mixer, TheDovixLowPassIsAButterworthPrewarpedFromTheModulesOwnRate)
{
    // Worked out afresh, in double precision from the single-precision 1 / 44100.
    const auto k = std::tan (879.6452 * static_cast<double> (1.0f / 44100.0f));
    // Dividing by c makes the leading feedback coefficient 1. The b values then add up to the same
    // 4 * k * k / c as 1 + a[0] + a[1], which gives a constant input a gain of 1.
    const auto c = 1.0 + 1.41421356237 * k + k * k;
    const std::array b { k * k / c, 2.0 * k * k / c, k * k / c };
    const std::array a { 2.0 * (k * k - 1.0) / c, (1.0 - 1.41421356237 * k + k * k) / c };

    MixerRig rig;
    // Replaces the 48 kHz set by the rig, so coefficients left over from that rate would fail.
    rig.prepare (44100.0f);
    const Signal click { 1.0f, -0.5f, 0.0f };
    rig.feed (In::dovix, click);
    rig.run (500);

    std::array<double, 2> inputs {}, outputs {};

    for (size_t i = 0; i < 500; ++i)
    {
        const double x = i < click.size() ? click[i] : 0.0f;
        const auto y = b[0] * x + b[1] * inputs[0] + b[2] * inputs[1] - a[0] * outputs[0] - a[1] * outputs[1];
        // Newest first; both histories may shift only once y has been computed from them.
        inputs = { x, inputs[0] };
        outputs = { y, outputs[0] };
        ASSERT_NEAR (rig.output (Out::dovix)[i], y, 1.0e-7 * std::abs (y) + 1.0e-12) << i;
    }
}

TEST (Mixer, ASampleThatIsNotANumberBecomesSilence)
{
    MixerRig rig;
    const Signal broken { 1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f };
    rig.feed (In::sampler, broken);
    rig.feed (In::synth, broken);
    rig.run (3);
    // The valid neighbours must come through unchanged, so one bad sample may not linger in any
    // state.
    EXPECT_EQ (rig.output (Out::sampler), (Signal { 1, 0, 1 }));
    EXPECT_EQ (rig.output (Out::synth), (Signal { 1, 0, 1 }));
}

TEST (Mixer, WhileTheVoiceIdlesTheSynthsPortIsSilentAndItsMeterFalls)
{
    MixerRig rig;
    rig.feed (In::synth, 1.0f);
    rig.run (maxChunkSize);

    for (int chunk = 0; chunk < 101; ++chunk)
        rig.module.processIdle (maxChunkSize);

    EXPECT_TRUE (rig.module.getOutputBuffer (Out::synth)->hasBeenCleared());
    // The 101 idle chunks bring 100 falls of 0.9 percent, one chunk passing without a fall, which
    // leaves about 0.405.
    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::synthChannel), std::pow (0.991, 100), 1.0e-4);
}
} // namespace
