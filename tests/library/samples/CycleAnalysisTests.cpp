/*
 * Feeds synthetic signals to the cycle analysis and compares the result with figures worked out
 * from each signal's formula. Most tests go through analyse(), which hands over a single buffer;
 * the last one asks a sample, which has no analysis until analyseCycles() has run. A failed
 * analysis is still an object with a status, so the tests look at valid before they index into the
 * cycles.
 */
#include "library/samples/Sample.h"
#include "tests/support/AudioFiles.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using omb::CycleAnalysis;
constexpr double rate = 48000.0;

CycleAnalysis::Ptr analyse (const Signal& signal, double sampleRate = rate)
{
    return CycleAnalysis::analyse (signal.data(), nullptr, static_cast<int> (signal.size()), sampleRate);
}

Signal generate (int length, const std::function<double (double seconds)>& wave)
{
    Signal signal;

    for (int i = 0; i < length; ++i)
        signal.push_back (static_cast<float> (wave (i / rate)));

    return signal;
}
} // namespace

TEST (CycleAnalysis, SaysWhyItFailed)
{
    using enum CycleAnalysis::Status;

    // Five periods in 0.05 s, then zeros up to half a second: the buffer is long enough and only
    // the sounding part is short.
    auto blip = makeSine (100.0, rate, 2400);
    blip.resize (24000);
    juce::Random random (1);

    // The second sine lasts two seconds, so it fails for its rate of 4000 Hz. The last one ends
    // after 4400 / 1200 = 3.7 periods.
    const std::pair<CycleAnalysis::Ptr, CycleAnalysis::Status> cases[] {
        { analyse (makeSine (100.0, rate, 1000)), unusableAudio },
        { analyse (makeSine (100.0, 4000.0, 8000), 4000.0), unusableAudio },
        { analyse (Signal (24000)), silent },
        { analyse (blip), tooShort },
        { analyse (generate (24000, [&] (double) { return random.nextDouble() - 0.5; })), noFrequency },
        { analyse (makeSine (40.0, rate, 4400)), tooFewBoundaries }
    };

    for (const auto& [analysis, status] : cases)
    {
        EXPECT_EQ (analysis->status, status);
        EXPECT_FALSE (analysis->valid);
        EXPECT_TRUE (analysis->cyclePositions.empty());
        EXPECT_EQ (analysis->withShiftedStart (1, nullptr, 0), nullptr);
    }
}

TEST (CycleAnalysis, FindsThePeriodsOfASawtooth)
{
    // The phase offset of 0.5 puts a rising zero crossing at the start of each period and the jump
    // in its middle, so the level at a boundary is near 0.
    const auto analysis = analyse (generate (96000, [] (double t) { return std::fmod (110.0 * t + 0.5, 1.0) - 0.5; }));
    ASSERT_TRUE (analysis->valid);

    const auto positions = analysis->cyclePositions;
    EXPECT_NEAR (analysis->frequency, 110.0, 0.1);
    EXPECT_GE (positions[analysis->startCycle], 0.012 * rate);
    EXPECT_GT (analysis->getNumCycles(), 210);

    for (int cycle = 10; cycle < 200; ++cycle)
    {
        // A sawtooth between -0.5 and 0.5 has a mean square of 1/12.
        ASSERT_NEAR (positions[cycle + 1] - positions[cycle], rate / 110.0, 1.0);
        // The amplitude is that of a sine of equal power, sqrt (2 / 12) = 0.408, and not the peak
        // of 0.5.
        ASSERT_NEAR (analysis->cycleAmplitudes[cycle], std::sqrt (2.0 / 12.0), 0.005);
        ASSERT_NEAR (analysis->cycleLevels[cycle], std::sqrt (2.0 / 12.0), 0.005);
        ASSERT_NEAR (analysis->leftAtBoundary[cycle], 0.0, 0.01);
    }

    // A period is 436.4 samples, so 47563 to 48001 means whole cycles that fill one second to
    // within about a cycle.
    EXPECT_NEAR (positions[analysis->loopLastCycle] - positions[analysis->loopFirstCycle], rate - 218.0, 219.0);
    EXPECT_NEAR (analysis->steadyStart, 24000.0, 1500.0);
    EXPECT_NEAR (analysis->steadyEnd, 72000.0, 1500.0);
}

TEST (CycleAnalysis, BassDrumStartsAfterItsSweepAndLoopsWhileItIsLevel)
{
    // Falls from 200 Hz to 50 Hz, and loses 11 % of its amplitude in 0.117 s.
    const auto analysis = analyse (generate (96000,
                                             [] (double t)
                                             {
                                                 // The derivative gives the frequency, 50 + 150 * exp
                                                 // (-t / 0.03): 200 Hz at the start and less than 54
                                                 // Hz at 0.11 s.
                                                 const auto turns = 50.0 * t + 4.5 * (1.0 - std::exp (-t / 0.03));
                                                 return std::exp (-t) * std::sin (2.0 * std::numbers::pi * turns);
                                             }));
    ASSERT_TRUE (analysis->valid);

    const auto seconds = [&] (int cycle) { return analysis->cyclePositions[cycle] / rate; };
    EXPECT_NEAR (analysis->frequency, 50.0, 0.1);
    EXPECT_GT (analysis->startCycle, 2) << "the sweep is kept as a lead-in";
    EXPECT_NEAR (seconds (analysis->startCycle), 0.11, 0.03);
    EXPECT_EQ (analysis->loopFirstCycle, analysis->startCycle + 4);
    EXPECT_NEAR (seconds (analysis->loopLastCycle) - seconds (analysis->loopFirstCycle), 0.12, 0.005);
}

TEST (CycleAnalysis, ShiftedCopiesShareTheCyclesAndStayInsideThem)
{
    const auto sample = makeSample ({ makeSine (100.0, rate, 9600) }, 43);
    EXPECT_EQ (sample->getCycleAnalysis(), nullptr);
    sample->analyseCycles();

    const auto base = sample->getCycleAnalysis();
    ASSERT_TRUE (base->valid);
    EXPECT_EQ (sample->getCycleAnalysis (2)->startCycle, base->startCycle + 2);
    // The sample has about 20 cycles, so 32 is cut back to the last start that leaves room for
    // both loop cycles: n - 3 < n - 2 < n - 1.
    EXPECT_EQ (sample->getCycleAnalysis (32)->startCycle, base->getNumCycles() - 3);
    EXPECT_EQ (sample->getCycleAnalysis (-32)->startCycle, 0);
    // Beyond 32 either way the shift is ignored, not cut back.
    EXPECT_EQ (sample->getCycleAnalysis (33), base);
    EXPECT_EQ (sample->getCycleAnalysis (-33), base);

    for (int shift = -32; shift <= 32; ++shift)
    {
        const auto& copy = *sample->getCycleAnalysis (shift);
        EXPECT_EQ (copy.cyclePositions.data(), base->cyclePositions.data());
        EXPECT_TRUE (copy.startCycle < copy.loopFirstCycle && copy.loopFirstCycle < copy.loopLastCycle
                     && copy.loopLastCycle < copy.getNumCycles())
            << shift;
    }
}
