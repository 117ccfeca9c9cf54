#include "dsp/distortion/circuits/CircuitCrossfader.h"
#include "dsp/distortion/circuits/TriodeCircuit.h"
#include "dsp/distortion/circuits/TriodeTableFormat.h"
#include "tests/dsp/distortion/StepByStep.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Signals.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto tableBytes = static_cast<juce::int64> (triodeTableFormat::numPoints * sizeof (float));

juce::File cathodeFile()
{
    return libraryFile ("Models").getChildFile (triodeTableFormat::cathodeFileName);
}

bool tablesLoad()
{
    TriodeTableLoader loader;
    loader.loadTables();
    return loader.getRestingStage() != nullptr;
}

bool sounds (TriodeCircuit& circuit)
{
    Signal output;

    for (const auto sample : makeSine (100.0, 48000.0, 480))
        output.push_back (circuit.process ({ sample, 0.0f }, { 48000, 0.5, 0.5 })[0]);

    return measurePeak (output) > 0.0;
}
} // namespace

TEST (Triode, RestsAtItsOperatingPointAndSwingsBetweenCutOffAndSaturation)
{
    installTriodeTables();

    TriodeTableLoader loader;
    loader.loadTables();
    ASSERT_NE (loader.getRestingStage(), nullptr);

    const auto resting = *loader.getRestingStage();
    const auto anodeAt = [&] (double grid) { return TriodeTable (resting).lookup (grid); };

    // The same current flows through 2.7 kilohms at the cathode and 100 kilohms from the supply.
    EXPECT_NEAR (resting.getCathodeVoltage(), 2.198, 0.001);
    EXPECT_NEAR (resting.getBiasVoltage(), 343.45 - 2.198 / 2.7e3 * 100.0e3, 0.05);
    EXPECT_NEAR (anodeAt (0.0), resting.getBiasVoltage(), 1.0e-9);

    // A 12AX7 with this load has an inverting gain of about 60.
    EXPECT_NEAR ((anodeAt (0.03) - anodeAt (-0.03)) / 0.06, -58.0, 6.0);
    EXPECT_NEAR (anodeAt (-1000.0), 343.45, 0.001);
    EXPECT_LT (anodeAt (1000.0), 60.0);
    EXPECT_EQ (anodeAt (1000.0), anodeAt (50.0));
}

TEST (Triode, ADamagedTableCountsAsMissing)
{
    const auto loadsAfter = [] (juce::int64 position, const std::function<void (juce::FileOutputStream&)>& edit)
    {
        installTriodeTables();

        if (juce::FileOutputStream stream (cathodeFile()); stream.setPosition (position))
            edit (stream);

        return tablesLoad();
    };

    EXPECT_FALSE (tablesLoad());
    EXPECT_FALSE (loadsAfter (tableBytes - 1, [] (auto& stream) { stream.truncate(); }));
    EXPECT_FALSE (loadsAfter (tableBytes - 4, [] (auto& stream) { stream.writeFloat (std::nanf ("")); }));
    EXPECT_FALSE (loadsAfter (0, [] (auto& stream) { stream.writeFloat (std::numeric_limits<float>::infinity()); }));
    EXPECT_TRUE (loadsAfter (tableBytes, [] (auto& stream) { stream.writeString ("more"); }));
}

TEST (Triode, IsSilentUntilItsTablesAppear)
{
    TriodeCircuit circuit;
    circuit.loadTables();
    EXPECT_FALSE (sounds (circuit));

    installTriodeTables();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return sounds (circuit); }));
}

TEST (Triode, InstancesOfOneLibraryShareTheTablesThatWereReadOnce)
{
    installTriodeTables();

    TriodeTableLoader first, second;
    first.loadTables();
    ASSERT_TRUE (cathodeFile().deleteFile());
    second.loadTables();

    EXPECT_NE (first.getRestingStage(), nullptr);
    EXPECT_EQ (first.getRestingStage(), second.getRestingStage());

    const TemporaryLibrary another;
    EXPECT_FALSE (tablesLoad());
}

TEST (Triode, TheSearchForTheRestingPointEndsInTablesThatHaveNone)
{
    using namespace triodeTableFormat;

    // The cathode jumps between 1 V and 6 V for ever.
    std::vector<float> seesaw (numPoints);

    for (size_t i = 0; i < numPoints; ++i)
        seesaw[i] = i % pointsPerSide < pointsPerSide / 2 ? 6.0f : 1.0f;

    EXPECT_NEAR (std::abs (TriodeTable (seesaw, seesaw).getBiasVoltage() - 3.5), 2.5, 1.0e-9);
}

namespace
{
/** The "Tube" circuit for one channel at the circuit's own rate, each equation as it stands. Its triode is a copy of
    the stage at rest, whose tables are tested on their own.
*/
struct StepByStepTube
{
    explicit StepByStepTube (const TriodeTable& resting) : triode (resting), bias (resting.getBiasVoltage()) {}

    void designToneStack (double bass, double m, double t)
    {
        constexpr double C1 = 470e-12, C2 = 22e-9, C3 = 22e-9, R1 = 220e3, R2 = 1e6, R3 = 22e3, R4 = 33e3;
        const auto l = std::pow (bass, 5.0);

        const auto b1 = t * C1 * R1 + m * C3 * R3 + l * (C1 * R2 + C2 * R2) + (C1 * R3 + C2 * R3);
        const auto b2 = t * (C1 * C2 * R1 * R4 + C1 * C3 * R1 * R4) - m * m * (C1 * C3 * R3 * R3 + C2 * C3 * R3 * R3)
                        + m * (C1 * C3 * R1 * R3 + C1 * C3 * R3 * R3 + C2 * C3 * R3 * R3)
                        + l * (C1 * C2 * R1 * R2 + C1 * C2 * R2 * R4 + C1 * C3 * R2 * R4)
                        + l * m * (C1 * C3 * R2 * R3 + C2 * C3 * R2 * R3)
                        + (C1 * C2 * R1 * R3 + C1 * C2 * R3 * R4 + C1 * C3 * R3 * R4);
        const auto b3 = l * m * (C1 * C2 * C3 * R1 * R2 * R3 + C1 * C2 * C3 * R2 * R3 * R4)
                        - m * m * (C1 * C2 * C3 * R1 * R3 * R3 + C1 * C2 * C3 * R3 * R3 * R4)
                        + m * (C1 * C2 * C3 * R1 * R3 * R3 + C1 * C2 * C3 * R3 * R3 * R4)
                        + t * C1 * C2 * C3 * R1 * R3 * R4 - t * m * C1 * C2 * C3 * R1 * R3 * R4
                        + t * l * C1 * C2 * C3 * R1 * R2 * R4;
        const auto a1 = (C1 * R1 + C1 * R3 + C2 * R3 + C2 * R4 + C3 * R4) + m * C3 * R3 + l * (C1 * R2 + C2 * R2);
        const auto a2 = m * (C1 * C3 * R1 * R3 - C2 * C3 * R3 * R4 + C1 * C3 * R3 * R3 + C2 * C3 * R3 * R3)
                        + l * m * (C1 * C3 * R2 * R3 + C2 * C3 * R2 * R3)
                        - m * m * (C1 * C3 * R3 * R3 + C2 * C3 * R3 * R3)
                        + l * (C1 * C2 * R2 * R4 + C1 * C2 * R1 * R2 + C1 * C3 * R2 * R4 + C2 * C3 * R2 * R4)
                        + (C1 * C2 * R1 * R4 + C1 * C3 * R1 * R4 + C1 * C2 * R3 * R4 + C1 * C2 * R1 * R3
                           + C1 * C3 * R3 * R4 + C2 * C3 * R3 * R4);
        const auto a3 = l * m * (C1 * C2 * C3 * R1 * R2 * R3 + C1 * C2 * C3 * R2 * R3 * R4)
                        - m * m * (C1 * C2 * C3 * R1 * R3 * R3 + C1 * C2 * C3 * R3 * R3 * R4)
                        + m * (C1 * C2 * C3 * R3 * R3 * R4 + C1 * C2 * C3 * R1 * R3 * R3 - C1 * C2 * C3 * R1 * R3 * R4)
                        + l * C1 * C2 * C3 * R1 * R2 * R4 + C1 * C2 * C3 * R1 * R3 * R4;

        const double c = 2.0 * 192000;
        const auto A0 = -1 - a1 * c - a2 * c * c - a3 * c * c * c;
        toneB = { (-b1 * c - b2 * c * c - b3 * c * c * c) / A0, (-b1 * c + b2 * c * c + 3 * b3 * c * c * c) / A0,
                  (b1 * c + b2 * c * c - 3 * b3 * c * c * c) / A0, (b1 * c - b2 * c * c + b3 * c * c * c) / A0 };
        toneA = { (-3 - a1 * c + a2 * c * c + 3 * a3 * c * c * c) / A0,
                  (-3 + a1 * c + a2 * c * c - 3 * a3 * c * c * c) / A0,
                  (-1 + a1 * c - a2 * c * c + a3 * c * c * c) / A0 };
    }

    double modelValue (double s)
    {
        const auto x = (triode.lookup (s * inputGain * 45) - bias) * 0.19 / 45 * 2.5;
        const auto y = toneB[0] * x + toneB[1] * toneX[0] + toneB[2] * toneX[1] + toneB[3] * toneX[2]
                       - toneA[0] * toneY[0] - toneA[1] * toneY[1] - toneA[2] * toneY[2];
        toneX = { x, toneX[0], toneX[1] }, toneY = { y, toneY[0], toneY[1] };
        return 2 * y;
    }

    float process (float x, double drive, double crunch)
    {
        if (calls++ % 4 == 0)
        {
            const auto glide = [] (double& pot, double target, double speed)
            { pot = speed / 192000 * target + (1 - speed / 192000) * pot; };
            glide (a, drive, 441), glide (b, 1.0, 441), glide (c, 1.0, 441);
            glide (d, crunch, 220.5), glide (e, 0.5, 220.5), glide (f, 1.25 * crunch, 220.5);
            inputGain = std::pow (10.0, (11 * a - 6) * 4 / 20);
            designToneStack (d, e, f);
        }

        const auto outputGain = 2 * c * c, v = b * b, m = (2 * a - 1) * 0.25 + 1;
        const auto k = std::sqrt (3.5) * std::tan (1.570796326795 - 125 * 3.14159265359 / 192000);
        const auto wet = modelValue (x);
        shelfY = ((3.5 + k) * wet + (3.5 - k) * shelfX + (k - 1) * shelfY) / (1 + k);
        shelfX = wet;

        return late (((1 - v) * x - v * 0.25 * shelfY / m) * outputGain);
    }

    TriodeTable triode;
    double bias;
    int calls = 0;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, inputGain = 0;
    std::array<double, 4> toneB {};
    std::array<double, 3> toneA {}, toneX {}, toneY {};
    double shelfX = 0, shelfY = 0;
    LateAndFadedIn late;
};
} // namespace

TEST (Triode, FollowsTheCircuitStepByStep)
{
    installTriodeTables();
    CircuitCrossfader<TriodeCircuit> circuit;
    circuit.getCircuit().loadTables();

    TriodeTableLoader loader;
    loader.loadTables();
    ASSERT_NE (loader.getRestingStage(), nullptr);
    StepByStepTube reference (*loader.getRestingStage());

    expectToFollowStepByStep (circuit, reference, 0.3f, 0.9f);
}
