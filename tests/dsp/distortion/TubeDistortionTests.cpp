#include "dsp/distortion/TubeDistortion.h"

#include "tests/support/ModuleRig.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using In = OMB_TubeDistortion::In;
using Out = OMB_TubeDistortion::Out;
using Type = OMB_TubeDistortion::Type;

constexpr Type distortingTypes[] { Type::dark, Type::over, Type::grunge, Type::tube };
constexpr double testHertz = 100.0;

/** The distortion with its two cuts wide open. */
struct DistortionRig : ModuleRig<OMB_TubeDistortion>
{
    explicit DistortionRig (Type type, int hostRate = 48000) : ModuleRig (OMB_ModuleId::tubeDistortion), rate (hostRate)
    {
        setReal (ParameterId::distortionType, static_cast<float> (type));
        setReal (ParameterId::distortionOutputVol, 0.0f);
        setReal (ParameterId::distortionLowCut, 6.0f);
        setReal (ParameterId::distortionHighCut, 20000.0f);
        prepare (static_cast<float> (rate));
    }

    /** Plays a sine into the left channel, and gives the last tenth of a second that came out. */
    SignalView play (double amplitude = 0.5, double hertz = testHertz)
    {
        feed (In::left, makeSine (hertz, rate, rate * 4 / 10, amplitude));
        run (rate * 4 / 10);
        return slice (output (Out::left), rate * 3 / 10);
    }

    /** The overtones up to the fifth, relative to the fundamental. */
    double harmonicDistortion (SignalView signal) const
    {
        double power = 0.0;

        for (int harmonic = 2; harmonic <= 5; ++harmonic)
            power += juce::square (measureAmplitude (signal, harmonic * testHertz, rate));

        return std::sqrt (power) / measureAmplitude (signal, testHertz, rate);
    }

    const int rate;
};
} // namespace

TEST (TubeDistortion, EveryTypeAddsHarmonicsAtMuchTheSameLevelWhateverTheRate)
{
    installTriodeTables();

    for (const auto type : distortingTypes)
    {
        std::optional<double> firstLevel;

        for (const auto rate : { 44100, 48000, 96000, 192000 })
        {
            SCOPED_TRACE (testing::Message() << "type " << static_cast<int> (type) << " at " << rate);

            DistortionRig rig (type, rate);
            const auto wet = rig.play();
            const auto level = toDecibels (measureRms (wet));

            EXPECT_NEAR (level, -6.0, 4.5);
            EXPECT_NEAR (level, firstLevel.value_or (level), 0.02);
            EXPECT_GT (rig.harmonicDistortion (wet), 0.1);
            EXPECT_EQ (measurePeak (rig.output (Out::right)), 0.0);

            // "Dark" clips once more after its low cut, which leaves it a little lopsided.
            EXPECT_NEAR (measureMean (wet), 0.0, type == Type::dark ? 0.1 : 0.001);

            firstLevel = level;
        }
    }
}

TEST (TubeDistortion, EveryTypeDistortsMoreAsTheDriveRises)
{
    installTriodeTables();

    for (const auto type : distortingTypes)
    {
        const auto distortionAt = [type] (float drive)
        {
            DistortionRig rig (type);
            rig.setNormalised (ParameterId::distortionDrive, drive);
            rig.setNormalised (ParameterId::distortionCrunch, 0.0f);
            return rig.harmonicDistortion (rig.play (0.1));
        };

        EXPECT_GT (distortionAt (1.0f), 2.0 * distortionAt (0.1f)) << static_cast<int> (type);
    }
}

TEST (TubeDistortion, DarkHalvesAQuietSignalAndCutsAtItsCorners)
{
    // The waveshaper's slope at 0 is one half; a drive of 5 is a gain of 6; the trim is 0.88.
    constexpr auto quiet = 1.0e-4, passed = quiet * 0.5 * 6.0 * 0.88;

    for (const auto& [hertz, gain] :
         { std::pair { 50.0, std::sqrt (0.5) }, { 500.0, 1.0 }, { 5000.0, std::sqrt (0.5) } })
    {
        DistortionRig rig (Type::dark);
        rig.setReal (ParameterId::distortionLowCut, 50.0f);
        rig.setReal (ParameterId::distortionHighCut, 5000.0f);

        EXPECT_NEAR (measureAmplitude (rig.play (quiet, hertz), hertz, rig.rate) / passed, gain, 0.002) << hertz;
    }
}

TEST (TubeDistortion, LeavesTheInputAloneWhenNoneOrOffOrDry)
{
    const std::pair<ParameterId, float> settings[] { { ParameterId::distortionType, 4.0f },
                                                     { ParameterId::distortionBypass, 0.0f },
                                                     { ParameterId::distortionDryWetCh0, 0.0f } };

    for (const auto& [id, value] : settings)
    {
        DistortionRig rig (Type::dark);
        rig.setReal (id, value);
        const auto result = rig.play();

        EXPECT_LT (maxDifference (result, makeSine (testHertz, rig.rate, rig.rate / 10, 0.5)), 1.0e-5);
    }
}

TEST (TubeDistortion, TheOutputLevelScalesOnlyTheWetSignal)
{
    DistortionRig loud (Type::dark), soft (Type::dark), half (Type::dark);
    soft.setReal (ParameterId::distortionOutputVol, -20.0f);
    half.setReal (ParameterId::distortionOutputVol, -60.0f);
    half.setNormalised (ParameterId::distortionDryWetCh0, 0.5f);

    EXPECT_NEAR (measureRms (soft.play()) / measureRms (loud.play()), 0.1, 1.0e-4);
    EXPECT_NEAR (measurePeak (half.play()), 0.5, 0.002);
}

TEST (TubeDistortion, ATypeBetweenTwoWholeNumbersIsTheLowerOne)
{
    DistortionRig whole (Type::grunge), between (Type::grunge);
    between.setReal (ParameterId::distortionType, 2.5f);

    EXPECT_EQ (maxDifference (whole.play(), between.play()), 0.0);
}

TEST (TubeDistortion, StaysStableWithItsCornersAboveTheNyquistFrequency)
{
    installTriodeTables();

    for (const auto type : distortingTypes)
        for (const auto rate : { 8000, 32000 })
        {
            DistortionRig rig (type, rate);
            EXPECT_NEAR (toDecibels (measureRms (rig.play())), -6.0, 4.5);

            rig.setReal (ParameterId::distortionLowCut, 20000.0f);
            EXPECT_LT (measurePeak (rig.play()), 1.0);
        }
}

TEST (TubeDistortion, SoundsAgainAfterASampleThatIsNotFinite)
{
    installTriodeTables();

    for (const auto type : distortingTypes)
    {
        DistortionRig spoilt (type), healthy (type);
        spoilt.feed (In::left, { 0.5f, std::numeric_limits<float>::infinity(), std::nanf (""), 0.0f });
        spoilt.run (maxChunkSize);
        spoilt.module.reset();

        EXPECT_LT (maxDifference (spoilt.play(), healthy.play()), 0.01) << static_cast<int> (type);
        EXPECT_NEAR (spoilt.module.getDisplayValue (DisplayId::distortionLevel),
                     healthy.module.getDisplayValue (DisplayId::distortionLevel), 0.001);
    }
}

TEST (TubeDistortion, TheMeterShowsTheDrivenSignal)
{
    // The left channel's meter is driven by 3 times the drive of 5, and shows 0.9 of the result.
    constexpr auto quiet = 0.001, expected = quiet * 15.0 * 0.9 / std::numbers::sqrt2;

    DistortionRig rig (Type::dark);
    rig.play (quiet, 750.0);
    rig.play (quiet, 750.0);

    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::distortionLevel), expected, 0.01 * expected);
    EXPECT_EQ (rig.module.getDisplayValue (DisplayId::level), 0.0f);
}
