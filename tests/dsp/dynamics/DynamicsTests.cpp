/*
 * Checks the compressor, the limiter and the limiter's widener against figures worked out by hand
 * or by small models in the tests. The rigs set the parameters, prepare the module and run a
 * second of silence, so that the smoothed controls have settled before a test feeds its signal.
 * The closest comparisons repeat the module's smoothing step by step in the same precision,
 * because the controls stop a little short of their targets and that remainder can be measured.
 * Feeding a signal, running and reading the output follow in that order, and an output is indexed
 * from the start of the latest run.
 */
#include "dsp/dynamics/Compressor.h"
#include "dsp/dynamics/Limiter.h"
#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
using P = ParameterId;
using Compressor = OMB_Compressor;
using Limiter = OMB_Limiter;

// Counted in samples at 48000. Rigs at other rates use it as a plain number of samples.
constexpr int second = 48000;
// Five milliseconds at 48000.
constexpr int lookAhead = 240;

struct CompressorRig : ModuleRig<Compressor>
{
    CompressorRig() : ModuleRig (OMB_ModuleId::compressor)
    {
        setReal (P::compressorSidechainOn, 0.0f);
        setReal (P::compressorThreshold, -20.0f);
        setReal (P::compressorRatio, 4.0f);
        setReal (P::compressorRelease, 50.0f);
        prepare();
        run (second); // The dry/wet controls fade in.
    }

    // The gain in dB at one sample of the latest run. It divides by the level given, so the input
    // has to be constant around that sample and not zero.
    double gainAt (int sample, float input) const
    {
        return toDecibels (output (Compressor::Out::synth)[sample] / input);
    }
};

// A width of 1 leaves the signal narrow and 0 is the widest. The tests that want no limiting use a
// threshold of 3, at which even a sample of 4.0 passes unchanged.
struct LimiterRig : ModuleRig<Limiter>
{
    LimiterRig (float threshold, float width, float sampleRate = second) : ModuleRig (OMB_ModuleId::limiter1)
    {
        setReal (P::limiter1Threshold, threshold);
        setNormalised (P::limiter1Width, width);
        prepare (sampleRate);
        run (second);
    }

    const Signal& left() const { return output (Limiter::Out::left); }
    const Signal& right() const { return output (Limiter::Out::right); }
};
} // namespace

TEST (Compressor, SettlesWhereItsThresholdRatioAndSwitchesPutIt)
{
    // The synth is at -20 dB, right at the threshold. With the sampler's 0.9 the sum is 20 dB over it.
    const struct
    {
        const char* what;
        ParameterId id;
        float real;
        double decibels;
    } cases[] { { "4 to 1", P::compressorRatio, 4.0f, -15.0 },
                { "1 to 1", P::compressorRatio, 1.0f, 0.0 },
                { "make-up", P::compressorOutGain, 6.0f, -9.0 },
                { "sampler as the key", P::compressorSidechainOn, 1.0f, -0.75 * (toDecibels (0.9) + 20.0) },
                { "switched off", P::compressorBypass, 0.0f, 0.0 },
                { "synth dry", P::compressorDryWetCh1, 0.0f, 0.0 },
                { "both sides at full level", P::compressorDryWetCh1, 50.0f, toDecibels (0.999 * (1.0 + 0.17783)) } };

    // Full level is 20 dB over the threshold, and 4 to 1 leaves a quarter of that, hence -15. With
    // the sampler alone as the key the level is 0.92 dB lower, and the reduction about 14.3 dB. At
    // an even blend both sides have a gain of 0.999, and the wet one carries -15 dB, or 0.17783.
    for (const auto& c : cases)
    {
        CompressorRig rig;
        // Set after the rig was prepared, so the change glides in; only the last sample of the
        // second is read.
        rig.setReal (c.id, c.real);
        rig.feed (Compressor::In::sampler, 0.9f);
        rig.feed (Compressor::In::synth, 0.1f);
        rig.run (second);
        EXPECT_NEAR (rig.gainAt (second - 1, 0.1f), c.decibels, 0.01) << c.what;
    }
}

TEST (Compressor, RampsInOverTheLookAheadAndReleasesInItsTime)
{
    CompressorRig rig;
    rig.feed (Compressor::In::synth, 1.0f);
    rig.run (second / 10);
    // The reduction grows evenly in dB, so half of the 15 dB is reached halfway. The signal itself
    // is not held back, or there would be nothing but silence at this sample.
    EXPECT_NEAR (rig.gainAt (lookAhead / 2, 1.0f), -7.5, 0.5);
    EXPECT_NEAR (rig.gainAt (lookAhead + 16, 1.0f), -15.0, 0.01);
    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::compressorInput), 0.0, 0.01);
    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::compressorReduction), -15.0, 0.1);

    // This is -40 dB, well under the threshold, so nothing but the release shapes the gain from
    // here on.
    rig.feed (Compressor::In::synth, 0.01f);
    rig.run (second);
    // The release of 50 ms is 2400 samples. It starts only after the look-ahead, and by then the
    // reduction has fallen to 15 / e, about 5.5 dB.
    EXPECT_NEAR (rig.gainAt (lookAhead + second / 20, 0.01f), -15.0 / std::numbers::e, 0.05);

    // Each step of the release is worked out in double precision and kept in single. The dry/wet control comes to
    // rest just short of fully wet, and lets 0.05 * 12 of that shortfall through dry.
    auto position = 0.0f;

    // In single precision the steps become too small to change the position before it reaches 1,
    // so the loop has to use the same types to stop at the same place.
    for (int i = 0; i < second; ++i)
        position -= (position - 1.0f) * 0.005f;

    const auto share = 1.0 - std::exp (-1.0 / (0.05 * second));
    auto reduction = -15.0f;

    // Until the look-ahead has passed, the full reduction still holds. Sample 240 is the first to
    // be released, and the reduction takes its step before it is compared.
    for (int i = lookAhead; i < second; ++i)
    {
        reduction = static_cast<float> (reduction - reduction * share);
        const auto expected = 0.6 * (1.0 - position) + std::pow (10.0, reduction / 20.0);
        ASSERT_NEAR (rig.output (Compressor::Out::synth)[i] / 0.01f, expected, 2.0e-6 * expected) << i;
    }
}

TEST (Compressor, FadesFromDryToWetInAStraightLineAcrossEachChunk)
{
    // The gain of one side of the blend, worked out from its table.
    const auto curve = [] (float position)
    {
        constexpr float points[] { 0.0f, 0.05f, 0.1f, 0.2f, 0.5f, 0.8f, 0.999f, 1.0f, 1.0f };
        const auto scaled = position * 12.0f;
        // The curve is flat from 7/12 upwards: a position of 0.75 gives 9, which is held at 7 and
        // reads 1. A position of 0.1 gives 1.2 and reads 0.05 + 0.2 * 0.05 = 0.06.
        const auto below = std::min (static_cast<int> (scaled), 7);
        return points[below] + (scaled - static_cast<float> (below)) * (points[below + 1] - points[below]);
    };

    // A bare rig, because CompressorRig would already have run through the fade that is measured
    // here. A ratio of 1 leaves only the blend and the make-up gain.
    ModuleRig<Compressor> rig (OMB_ModuleId::compressor);
    rig.setReal (P::compressorRatio, 1.0f);
    rig.setReal (P::compressorOutGain, 6.0f);
    rig.prepare();
    rig.feed (Compressor::In::synth, makeSine (100.0, second, second / 10));
    rig.run (second / 10);

    const auto& input = makeSine (100.0, second, second / 10);
    const auto wetGain = std::pow (10.0, 6.0 / 20.0);
    auto position = 0.0f;

    // The inner loop reads whole chunks, so the length of the input has to be a multiple of
    // maxChunkSize.
    for (size_t start = 0; start < input.size(); start += maxChunkSize)
    {
        // The line across a chunk starts from the position after one step and aims at the one
        // after all its steps. In the first chunk that is 0.005, where the wet side has a gain of
        // 0.005 * 12 * 0.05 = 0.003.
        const auto first = position - (position - 1.0f) * 0.005f;

        for (int i = 0; i < maxChunkSize; ++i)
            position -= (position - 1.0f) * 0.005f;

        auto dry = curve (1.0f - first), wet = curve (first);
        const auto dryStep = (curve (1.0f - position) - dry) / maxChunkSize;
        const auto wetStep = (curve (position) - wet) / maxChunkSize;

        for (auto i = start; i < start + maxChunkSize; ++i, dry += dryStep, wet += wetStep)
        {
            const auto expected = (dry + wet * wetGain) * input[i];
            ASSERT_NEAR (rig.output (Compressor::Out::synth)[i], expected, 3.0e-7 * std::abs (expected)) << i;
        }
    }
}

TEST (Limiter, DelaysByFiveMillisecondsEvenWhenOff)
{
    // At 44100, five milliseconds are 220.5 samples, of which the limiter uses the whole 220.
    for (const auto& [rate, delay] : { std::pair { 44100.0f, 220 }, { 48000.0f, 240 } })
    {
        LimiterRig rig (3.0f, 1.0f, rate);
        rig.feed (Limiter::In::dovix, Signal { 4.0f, 0.0f });
        rig.run (1000, 37);

        Signal expected (1000);
        expected[delay] = 4.0f;
        EXPECT_LT (maxDifference (rig.left(), expected), 1.0e-6);
        EXPECT_EQ (rig.left(), rig.right());
    }
}

TEST (Limiter, MakesUpItsThresholdAndHoldsASuddenPeakUnderFullScale)
{
    LimiterRig rig (-6.0f, 1.0f);
    Signal input (2000, 0.1f);
    input[1000] = 1.0f;
    rig.feed (Limiter::In::synth, input);
    rig.run (2000);

    // The threshold of -6 is made up by 6 dB, so 0.1 leaves at -14. The peak is 6 dB over and is
    // reduced by 6 * 1.01 = 6.06, which leaves it at -0.06. Halfway up the ramp half of that
    // reduction applies.
    EXPECT_NEAR (toDecibels (rig.left()[900]), -14.0, 0.01);
    EXPECT_NEAR (toDecibels (rig.left()[1000 + lookAhead / 2]), -14.0 - 6.06 / 2, 0.01);
    EXPECT_NEAR (toDecibels (rig.left()[1000 + lookAhead]), -0.06, 0.01);
    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::limiterReductionLeft), -5.7, 0.2);

    // The reduction in dB of each input sample: the peak's is taken at once and released in 2 ms, and the look-ahead
    // ramps it in over the 240 samples before it.
    std::vector<float> reductions (input.size());
    reductions[1000] = (0.0f + 6.0f) * -1.01f;
    const auto share = 1.0 - std::exp (-1.0 / (0.002 * second));

    for (size_t i = 1001; i < input.size(); ++i)
        reductions[i] = static_cast<float> (reductions[i - 1] - reductions[i - 1] * share);

    // The ramp rises by 6.06 / 240 = 0.02525 dB per sample, back from the peak, and ends near
    // index 760. It may simply overwrite what is there, because 0.1 lies under the threshold and
    // needs no reduction of its own.
    const auto step = -reductions[1000] / static_cast<float> (lookAhead);

    for (auto [i, ramp] = std::pair { 999, reductions[1000] + step }; ramp < 0.0f; --i, ramp += step)
        reductions[static_cast<size_t> (i)] = ramp;

    // The limiter's dry/wet control comes to rest just short of fully wet, and lets 0.05 * 12 of that through dry.
    auto position = 0.0f;

    for (int i = 0; i < second; ++i)
        position -= (position - 1.0f) * 0.005f;

    // The reduction belongs to input sample i, which leaves 240 samples later; the last 240 inputs
    // have not come out by the end of the run.
    for (size_t i = 0; i + lookAhead < input.size(); ++i)
    {
        const auto gain = 0.6 * (1.0 - position) + std::pow (10.0, (reductions[i] + 6.0) / 20.0);
        ASSERT_NEAR (rig.left()[i + lookAhead] / input[i], gain, 3.0e-6 * gain) << i;
    }
}

TEST (Limiter, ComesBackFromRestingOnSilenceAsIfItHadWorkedThroughIt)
{
    // Without a widener the limiter may rest on silence; with a fully narrow one it gives the same signal, but works.
    LimiterRig resting (-6.0f, 1.0f), working (-6.0f, 1.0f);
    resting.module.widenerEnabled = false;

    // At an amplitude of 2 the burst is far over the threshold, so a release is still under way
    // when the silence begins. The second burst then shows whether the state was carried through
    // it correctly.
    const auto burst = makeSine (60.0, second, second / 4, 2.0);
    auto input = burst;
    input.resize (second, 0.0f);
    input.insert (input.end(), burst.begin(), burst.end());

    for (auto* rig : { &resting, &working })
    {
        rig->feed (Limiter::In::synth, input);
        rig->run (static_cast<int> (input.size()));
    }

    EXPECT_EQ (resting.left(), working.left());
    EXPECT_EQ (resting.right(), working.left());
    EXPECT_EQ (resting.module.getDisplayValue (DisplayId::limiterReductionLeft),
               working.module.getDisplayValue (DisplayId::limiterReductionLeft));
}

TEST (Dynamics, ResetRecoversFromAnInfiniteSample)
{
    const Signal poisoned { std::numeric_limits<float>::infinity(), 0.05f };

    LimiterRig limiter (0.0f, 0.0f);
    CompressorRig compressor;

    for (ModuleRigBase* rig : std::initializer_list<ModuleRigBase*> { &limiter, &compressor })
    {
        // The infinity comes first, and the 0.05 goes on sounding after it. The widest limiter
        // passes a steady signal at 0.775 * 0.955 of its size, which makes 0.037 and explains the
        // bound of 0.03 below.
        rig->feed (0, poisoned);
        rig->run (1000);
        // Preparing again is the reset under test. The 1000 samples before it are enough to carry
        // the infinity through the look-ahead.
        rig->prepare();
        rig->run (second / 2);
        EXPECT_TRUE (isFinite (rig->output (0)));
        EXPECT_GT (rig->output (0).back(), 0.03f);
    }
}

TEST (Widener, KeepsTheBassInTheCentre)
{
    LimiterRig rig (3.0f, 0.0f);
    rig.feed (Limiter::In::synth, makeSine (50.0, second, second, 0.5));
    rig.run (second);

    // 50 Hz lies far below the 300 Hz at which the widener's bands begin, so only the direct path
    // is left, with its two gains at the widest setting.
    EXPECT_NEAR (measurePeak (slice (rig.left(), second / 2)), 0.5 * 0.775 * 0.955, 0.001);
    EXPECT_LT (maxDifference (slice (rig.left(), second / 2), slice (rig.right(), second / 2)), 0.002);
}

TEST (Widener, EchoesNeighbouringBandsOnOppositeSides)
{
    LimiterRig rig (3.0f, 0.0f);
    rig.feed (Limiter::In::synth, Signal { 1.0f, 0.0f });
    rig.run (second / 10);

    // Each echo starts with a jump, which bleeds into the other side at 0.18 of its size.
    for (const auto& [milliseconds, onTheLeft] :
         { std::pair { 18, false }, { 20, true }, { 22, false }, { 25, true }, { 30, false } })
    {
        const auto at = lookAhead + milliseconds * second / 1000;
        // Takes three samples around the expected time, as an echo may come one sample early when
        // its delay is cut to whole samples.
        const auto jump = [at] (const Signal& side) { return measurePeak (slice (side, at - 1, at + 2)); };
        EXPECT_NEAR (onTheLeft ? jump (rig.right()) / jump (rig.left()) : jump (rig.left()) / jump (rig.right()), 0.18,
                     0.03)
            << milliseconds << " ms";
    }
}

TEST (Widener, TurnedUpFromNothingSoundsAsIfItsBandsHadRunAllAlong)
{
    // A width of next to nothing keeps the bands running; one of nothing leaves them out until it is turned up.
    LimiterRig resting (3.0f, 1.0f), working (3.0f, 1.0f - 1.0e-7f);
    const auto input = makeSine (700.0, second, second / 2, 0.5);

    for (auto* rig : { &resting, &working })
    {
        rig->feed (Limiter::In::synth, input);
        rig->run (second / 4);
        rig->setNormalised (P::limiter1Width, 0.0f);
        rig->run (second / 4);
    }

    EXPECT_LT (maxDifference (resting.left(), working.left()), 1.0e-5);
    EXPECT_LT (maxDifference (resting.right(), working.right()), 1.0e-5);
    // Makes sure that the signal was really widened; two rigs that both stayed narrow would pass
    // the checks above as well.
    EXPECT_GT (maxDifference (working.left(), working.right()), 0.1);
}

TEST (Widener, IsStableWhereItsBandsPassTheNyquistFrequency)
{
    LimiterRig rig (3.0f, 0.0f, 8000.0f);
    rig.feed (Limiter::In::synth, makeSine (1000.0, 8000.0, 8000, 0.5));
    rig.run (8000);
    EXPECT_LT (measurePeak (rig.left()), 1.0);
}

TEST (Widener, EachSideMixesItsBandsOnTimeAndLateWithTheInput)
{
    // Worked out afresh: the framework's designs in transposed direct form, whole-sample delays, and the blend.
    struct Band
    {
        // The delay is cut to whole samples, not rounded: 0.018f * 48000 comes out just under 864
        // and gives 863.
        Band (bool highPass, float hertz, float q, float seconds)
            : coefficients (highPass ? juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (second, hertz, q)
                                     : juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass (second, hertz, q)),
              delay (static_cast<int> (seconds * static_cast<float> (second)))
        {
        }

        float filter (float x)
        {
            const auto& c = coefficients;
            // The framework's designs put the divisor at c[3], where it is already 1, so the
            // feedback starts at c[4].
            const auto y = x * c[0] + state[0];
            state[0] = x * c[1] - y * c[4] + state[1];
            state[1] = x * c[2] - y * c[5];
            return y;
        }

        std::array<float, 6> coefficients;
        int delay;
        std::array<float, 2> state {};
        Signal direct;
    };

    Band lowCut (true, 300.0f, 2.1f, 0.0f);
    std::array bands { Band (false, 500.0f, 1.1f, 0.030f), Band (false, 1000.0f, 2.1f, 0.025f),
                       Band (false, 4000.0f, 2.1f, 0.022f), Band (false, 6000.0f, 2.1f, 0.020f),
                       Band (true, 9600.0f, 0.707f, 0.018f) };

    juce::Random random (3);
    Signal input (4000);
    // Noise reaches all the bands at once. The silence after it leaves room for the longest echo,
    // which ends at about 240 + 1440 + 300 = 1980 samples, and for the filters to ring out.
    std::generate_n (input.begin(), 300, [&] { return random.nextFloat() - 0.5f; });

    LimiterRig rig (3.0f, 0.0f);
    rig.feed (Limiter::In::synth, input);
    rig.run (static_cast<int> (input.size()));

    // The amount has been moving towards its widest since the reset, a second ago.
    auto amount = 0.0f;

    for (int i = 0; i < second; ++i)
        amount -= (amount - 0.9f) * 0.005f;

    for (int i = 0; i < static_cast<int> (input.size()); ++i)
    {
        const auto x = i >= lookAhead ? input[static_cast<size_t> (i - lookAhead)] : 0.0f;
        const auto highs = lowCut.filter (x);

        for (auto& band : bands)
            band.direct.push_back (band.filter (highs));

        // Filter states of 1.0e-8 or less are set to zero at the end of each chunk, not after each
        // sample. The count has to start with the run, so that this falls on the same samples as
        // in the module.
        if (i % maxChunkSize == maxChunkSize - 1)
            for (auto* band : { &lowCut, &bands[0], &bands[1], &bands[2], &bands[3], &bands[4] })
                for (auto& value : band->state)
                    value = std::abs (value) > 1.0e-8f ? value : 0.0f;

        // A late band reads its own earlier output; before the start of the run there was only
        // silence.
        const auto at = [i] (const Band& band, bool late) -> double
        {
            const auto from = i - (late ? band.delay : 0);
            return from >= 0 ? band.direct[static_cast<size_t> (from)] : 0.0f;
        };

        // The left side takes the first, third and fifth band on time and the other two late; the
        // right side does the opposite. This is what puts neighbouring echoes on opposite sides.
        const auto s1 = at (bands[0], false) + at (bands[1], true) + at (bands[2], false) + at (bands[3], true)
                        + at (bands[4], false);
        const auto s2 = at (bands[0], true) + at (bands[1], false) + at (bands[2], true) + at (bands[3], false)
                        + at (bands[4], true);

        amount -= (amount - 0.9f) * 0.005f;
        const double e = amount;
        // Close to its rest the amount is 0.9, which makes u 0.36, v 0.955 and w 0.775. The other
        // side's bands come in at 0.2 * 0.9 = 0.18.
        const auto u = 0.4 * e, v = 0.95 + 0.05 * (1.0 - e), w = 0.75 + 0.25 * (1.0 - e);

        ASSERT_NEAR (rig.left()[static_cast<size_t> (i)], w * ((0.2 * e * s2 + s1) * u + v * x), 1.0e-7) << i;
        ASSERT_NEAR (rig.right()[static_cast<size_t> (i)], w * ((0.2 * e * s1 + s2) * u + v * x), 1.0e-7) << i;
    }
}
