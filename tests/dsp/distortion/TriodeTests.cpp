#include "dsp/distortion/circuits/TriodeCircuit.h"
#include "dsp/distortion/circuits/TriodeTableFormat.h"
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
