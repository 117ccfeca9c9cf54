#include "dsp/distortion/circuits/CircuitCrossfader.h"
#include "dsp/distortion/circuits/DiodeClipperCircuit.h"
#include "dsp/distortion/circuits/StateSpaceCircuit.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <limits>

namespace
{
template <typename Stage>
Signal passThroughChannel (const Signal& input, int hostRate, Stage&& stage)
{
    CircuitChannel channel;
    Signal output;

    for (const auto sample : input)
        output.push_back (channel.process (sample, hostRate, stage));

    return output;
}

struct Wire
{
    StereoSample process (StereoSample input, const CircuitContext&) { return input; }
};

/** What the diodes and the 51 kilohms beside them take at a steady voltage. */
double steadyCurrent (double voltage)
{
    return voltage / 51000.0 + 2.0 * 2.52e-9 * std::sinh (voltage / 0.0453);
}

double settle (DiodePairSolver& solver, double current)
{
    for (int i = 0; i < 100; ++i)
        solver.solve (current, 0.0);

    return solver.solve (current, 0.0);
}
} // namespace

TEST (CircuitChannel, RunsItsStageAtTheCircuitsRateAndReturnsTheSignalTwelveSamplesLate)
{
    for (const auto rate : { 8000, 44100, 48000, 96000, 192000 })
    {
        const auto length = rate / 10;
        const auto sine = makeSine (rate / 200.0, rate, length);

        int numSteps = 0;
        const auto output = passThroughChannel (sine, rate, [&] (double x) { return ++numSteps, x; });

        // The first sample is 0, and wakes nothing. At 44.1 kHz the delay is rounded up to the circuit's samples.
        EXPECT_NEAR (numSteps, 192000.0 * (length - 1) / rate, 1.0) << rate;
        EXPECT_LT (maxDifference (slice (output, 112), slice (sine, 100, length - 12)), 0.01) << rate;
    }
}

TEST (CircuitChannel, RemovesHarmonicsThatTheHostRateCannotHold)
{
    // Cubing 12 kHz puts a quarter of the amplitude at 36 kHz, which would fold back to 8.1 kHz.
    const auto output =
        passThroughChannel (makeSine (12000.0, 44100.0, 4410), 44100, [] (double x) { return x * x * x; });

    EXPECT_NEAR (measureAmplitude (output, 12000.0, 44100.0), 0.75, 0.01);
    EXPECT_LT (toDecibels (measureAmplitude (output, 8100.0, 44100.0) / 0.25), -50.0);
}

TEST (CircuitChannel, RestsOnlyOnceItsOutputHasDiedAway)
{
    Signal burst (100, 1.0f);
    burst.resize (1000);

    int numSteps = 0;
    const auto output = passThroughChannel (burst, circuitRate, [&] (double x) { return ++numSteps, x; });

    EXPECT_EQ (output[111], 1.0f);
    EXPECT_EQ (numSteps, 113);
}

// Both channels are worked on side by side while both sound, and alone while the other rests.
template <typename Circuit>
void expectEachChannelAsAlone (int hostRate)
{
    const auto length = hostRate / 20;
    const auto left = makeSine (110.0, hostRate, length), right = makeSine (173.0, hostRate, length);
    const CircuitContext context { hostRate, 0.8, 0.3 };
    Circuit both, leftAlone, rightAlone;

    for (std::size_t i = 0; i < left.size(); ++i)
    {
        const auto together = both.process ({ left[i], right[i] }, context);
        ASSERT_EQ (together[0], leftAlone.process ({ left[i], 0.0f }, context)[0]) << i;
        ASSERT_EQ (together[1], rightAlone.process ({ 0.0f, right[i] }, context)[1]) << i;
    }
}

TEST (CircuitChannel, GivesEachChannelWhatItGivesAloneWhenTwoRunSideBySide)
{
    for (const auto rate : { 44100, 48000 })
    {
        expectEachChannelAsAlone<DiodeClipperCircuit> (rate);
        expectEachChannelAsAlone<StateSpaceCircuit> (rate);
    }
}

TEST (CircuitCrossfader, FadesInOverFiftyMilliseconds)
{
    CircuitCrossfader<Wire> crossfader;

    for (int i = 0; i < 3000; ++i)
        ASSERT_NEAR (crossfader.processSample ({ 1.0f, 1.0f }, 0.0f, 0.0f, 44100.0f)[1], std::min (i / 2205.0, 1.0),
                     1.0e-6);
}

TEST (DiodePairSolver, SettlesAtTheVoltageThatCarriesTheCurrent)
{
    for (const auto voltage : { 0.0, 0.01, -0.3, 0.53 })
    {
        DiodePairSolver solver;
        EXPECT_NEAR (settle (solver, steadyCurrent (voltage)), voltage, 1.0e-6);
    }

    // So sharp an edge takes hundreds of steps, all within its own sample.
    DiodePairSolver solver;
    EXPECT_NEAR (solver.solve (steadyCurrent (0.51), 0.0), 0.51, 0.005);
}

TEST (DiodePairSolver, RecoversFromAnyCurrent)
{
    DiodePairSolver solver;
    juce::Random random (1);

    for (const auto scale :
         { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.01, 1.0e30 })
    {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT (std::abs (solver.solve (scale * (random.nextDouble() - 0.5), 1.6)), 32.0) << scale;

        EXPECT_NEAR (settle (solver, steadyCurrent (0.3)), 0.3, 1.0e-6) << scale;
    }
}

TEST (StateSpaceTables, HoldTheCurrentsOfTheTransistor)
{
    // The last two lie beyond the corners.
    const struct
    {
        double q1, q2, base, collector;
    } points[] { { -0.64, -5.0, -6.737e-14, 6.734e-14 }, { 0.611, -10.0, 4.564e-7, 9.128e-5 },
                 { 0.611, -0.5, 4.564e-7, 9.128e-5 },    { 0.75, -10.0, 7.349e-6, 0.00147 },
                 { 0.75, -0.5, 8.526e-4, 2.358e-4 },     { 5.0, 5.0, 8.526e-4, 2.358e-4 },
                 { -5.0, -50.0, -6.737e-14, 6.734e-14 } };

    for (const auto& [q1, q2, base, collector] : points)
    {
        const auto currents = StateSpaceTables::get().gridCurrents (q1, q2);
        EXPECT_NEAR (currents.base / base, 1.0, 2.0e-4) << q1 << ", " << q2;
        EXPECT_NEAR (currents.collector / collector, 1.0, 2.0e-4) << q1 << ", " << q2;
    }
}

TEST (StateSpaceTables, HoldTheCurrentOfTheDiodes)
{
    const std::pair<double, double> points[] { { -100.0, -0.1039247 },    { -25.0, -0.1039247 }, { -2.5, -0.00782612 },
                                               { -0.00025, -2.7814e-11 }, { 2.0, 0.00573972 },   { 20.0, 0.0825026 },
                                               { 100.0, 0.0825026 } };

    for (const auto& [q, current] : points)
        EXPECT_NEAR (StateSpaceTables::get().curveCurrent (q) / current, 1.0, 2.0e-4) << q;
}

TEST (GridStateModel, StartsAtItsOperatingPoint)
{
    GridStateModel booster;

    for (int i = 0; i < circuitRate / 10; ++i)
        ASSERT_NEAR (booster.processSample (0.0), 0.0, 1.0e-3);
}
