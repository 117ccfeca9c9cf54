/*
 * Measures the equaliser's steady response to sines and compares it with the formula for a
 * Butterworth high-pass and low-pass in series. Signals go in on one side at a time to show that
 * nothing leaks across. A second test opens both cuts wide at several sample rates.
 */
#include "dsp/filters/Eq.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using In = OMB_Eq::In;
using Out = OMB_Eq::Out;

struct EqRig : ModuleRig<OMB_Eq>
{
    EqRig (float lowCut, float highCut, int rate) : ModuleRig (OMB_ModuleId::eq1)
    {
        setReal (ParameterId::eq1LowCut, lowCut);
        setReal (ParameterId::eq1HighCut, highCut);
        prepare (static_cast<float> (rate));
    }
};

TEST (Eq, EachChannelIsAButterworthBandBetweenTheTwoCuts)
{
    constexpr int rate = 48000;
    // Both cuts and the probe are warped as the bilinear transform does, so the formula holds
    // close to Nyquist too.
    const auto warp = [] (double hertz) { return std::tan (std::numbers::pi * hertz / rate); };
    const auto section = [] (double ratio) { return 1.0 / std::sqrt (1.0 + std::pow (ratio, 4.0)); };

    for (const auto& [in, out, other] :
         { std::tuple { In::left, Out::left, Out::right }, std::tuple { In::right, Out::right, Out::left } })
    {
        for (const auto hertz : { 50.0, 200.0, 1000.0, 4000.0, 12000.0 })
        {
            EqRig rig (200.0f, 4000.0f, rate);
            rig.feed (in, makeSine (hertz, rate, rate / 2));
            rig.run (rate / 2);

            // On a cut the ratio is 1 and that section gives 0.707.
            EXPECT_NEAR (measureAmplitude (slice (rig.output (out), rate / 4), hertz, rate),
                         section (warp (200.0) / warp (hertz)) * section (warp (hertz) / warp (4000.0)), 0.001);
            EXPECT_EQ (measurePeak (rig.output (other)), 0.0);
        }
    }
}

TEST (Eq, WideOpenItPassesAToneButNoOffsetAtAnyRate)
{
    // At all but 192 kHz the 20 kHz cut lies above Nyquist, for instance 4 kHz at a rate of 8 kHz.
    for (const auto rate : { 8000, 22050, 32000, 192000 })
    {
        EqRig rig (5.0f, 20000.0f, rate);
        rig.feed (In::left, makeSine (500.0, rate, rate));
        rig.feed (In::right, 0.7f);
        rig.run (rate);

        EXPECT_NEAR (measureAmplitude (slice (rig.output (Out::left), rate / 2), 500.0, rate), 1.0, 0.001);
        EXPECT_NEAR (rig.output (Out::right).back(), 0.0, 1.0e-6);
    }
}
} // namespace
