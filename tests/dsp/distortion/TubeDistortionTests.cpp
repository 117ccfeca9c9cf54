/*
 * Checks the distortion module from the outside: a rig sets its parameters, feeds the left input,
 * runs it and measures what comes out. The first tests look at levels, overtones, corner
 * frequencies, stability and the meter. The last one keeps a second implementation of the left
 * channel beside the module and compares the two chunk by chunk. Both carry state from one chunk
 * to the next, so they must see the same settings, input and chunk length in the same order. Tests
 * that go through all the distorting types install the triode tables before they build a rig.
 */
#include "dsp/distortion/TubeDistortion.h"

#include "dsp/common/MixCurve.h"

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
    // The parameters are set before prepare, so that the controls start at rest on them. What a
    // test sets afterwards is glided to, and needs time to settle before it is measured.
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
        // At 48000 this plays 19200 samples and skips the first 14400, by which time glides and
        // filter transients have died away. The rates used here all divide by ten without a
        // remainder.
        feed (In::left, makeSine (hertz, rate, rate * 4 / 10, amplitude));
        run (rate * 4 / 10);
        return slice (output (Out::left), rate * 3 / 10);
    }

    /** The overtones up to the fifth, relative to the fundamental. */
    double harmonicDistortion (SignalView signal) const
    {
        // The overtones are added as powers: two of 0.03 and 0.04 beside a fundamental of 0.5 give
        // 0.05 / 0.5 = 0.1. The signal must have been played at testHertz, or the wrong
        // frequencies are measured.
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
        // Each rate is held against the one before it, so the tolerance of 0.02 dB applies from
        // step to step. The first rate has nothing to compare with and is compared with itself.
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
            // Nothing was fed to the right input, so even the smallest leak between the channels
            // would show here.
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
        // Each call builds a new rig, so that no filter state or half-finished glide from one
        // drive reaches the measurement of the other.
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

    // The expected amplitude in the pass band is 1.0e-4 * 0.5 * 6 * 0.88 = 2.64e-4. A second-order
    // cut passes the square root of one half at its corner, and 500 Hz lies a decade from both
    // corners, where they take away almost nothing.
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

    // Each setting must be enough by itself, so each gets a new rig with the other two left as
    // they were.
    for (const auto& [id, value] : settings)
    {
        DistortionRig rig (Type::dark);
        rig.setReal (id, value);
        const auto result = rig.play();

        // The kept part starts 0.3 s in, after exactly 30 periods of 100 Hz, so it can be compared
        // with a sine that starts at phase 0. This also shows that the dry path adds no delay.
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
    // The wet side is down to a thousandth here, so what remains is the dry sine. It keeps its
    // peak of 0.5 although the mix is at one half, because the mix curve is already almost at its
    // full level there.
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

            // The low cut now glides up from 6 Hz past half the sample rate while the module runs.
            // A filter that became unstable on the way would not end below 1.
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
        // The infinity and the NaN have entered the filters' history by now, and every later
        // sample would inherit them. Only the reset stands between them and the comparison with a
        // rig that never saw them.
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
    // The expected reading is 0.001 * 15 * 0.9 / 1.414, or about 0.00955. It is played twice to
    // give the meter time to settle.
    rig.play (quiet, 750.0);
    rig.play (quiet, 750.0);

    EXPECT_NEAR (rig.module.getDisplayValue (DisplayId::distortionLevel), expected, 0.01 * expected);
    EXPECT_EQ (rig.module.getDisplayValue (DisplayId::level), 0.0f);
}

namespace
{
/** The distortion worked out for the left channel, sample by sample in double precision as far as its output. The
    circuits themselves are tested on their own, and come from a crossfader of the same kind.
*/
struct StepByStepDistortion
{
    // A second-order filter that works from its last two inputs and outputs. The feedback
    // coefficients in a are subtracted and are already divided by the leading one.
    struct Section
    {
        double process (double x)
        {
            const auto y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
            // The older values have to be moved first; the other way round, both places would hold
            // the newest sample.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }

        double b[3] {}, a[2] {};
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    // The output level is in decibels, the cuts are in Hz and the mix runs from 0 to 1. Drive and
    // crunch are in the parameters' own units, unlike the 0 to 1 that the circuits take.
    struct Settings
    {
        float drive, crunch, outputVol, lowCut, highCut, dryWet;
    };

    using Circuit = std::function<float (float input, float drive, float crunch)>;

    // Starts every control at rest on the settings, as the module does when it is prepared after
    // they are applied. The crunch starts at its raw value: with a crunch of 3 and a drive of 6,
    // the first chunk moves it from 3 towards 0.4 * 3 / 6 = 0.2, to 2.86.
    StepByStepDistortion (Type distortionType, const Settings& s, double sampleRate, Circuit circuitModel)
        : type (distortionType), rate (sampleRate), circuit (std::move (circuitModel))
    {
        lowCut = s.lowCut, highCut = s.highCut, crunch = s.crunch, drive = s.drive;
        outputGain = std::pow (10.0f, s.outputVol * 0.05f);
        dryGain = mixCurve (1.0f - s.dryWet), wetGain = mixCurve (s.dryWet);
    }

    /** The drive and crunch of the circuits run from 0 to 1. */
    Signal process (const Signal& input, const Settings& s, float circuitDrive, float circuitCrunch)
    {
        constexpr double c = 3.14159265359, root2 = 1.41421356237;

        const double target = std::pow (10.0f, s.outputVol * 0.05f);
        const auto wetTarget = mixCurve (s.dryWet), dryTarget = mixCurve (1.0f - s.dryWet);

        // The floor of 0.001 keeps the division in the next line away from zero. The crunch is
        // aimed with the drive that has just moved, so these two lines can't change places.
        drive = std::max (drive - (drive - s.drive) * 0.05, 0.001);
        crunch = static_cast<float> (crunch - (crunch - 0.4 * s.crunch / drive) * 0.05);
        crunch = std::max (crunch, 0.01f);
        lowCut = std::clamp (lowCut - (lowCut - s.lowCut) * 0.05, 6.0, 22050.0);
        highCut = std::clamp (highCut - (highCut - s.highCut) * 0.05, 6.0, 22050.0);

        // The inverse is rounded to single precision before it is widened, and both filters'
        // coefficients take on that rounding.
        const auto inverseRate = static_cast<double> (1.0f / static_cast<float> (rate));
        // The high cut is a low-pass with a gain of 1 at 0 Hz; the low cut is a high-pass whose b
        // coefficients add up to 0, so it blocks a constant offset.
        const auto t = std::tan (highCut * c * inverseRate), o = std::tan (lowCut * c * inverseRate);
        const auto v = 1 + root2 * t + t * t, w = 1 + root2 * o + o * o;
        high.b[0] = t * t / v, high.b[1] = 2 * t * t / v, high.b[2] = t * t / v;
        high.a[0] = 2 * (t * t - 1) / v, high.a[1] = (1 - root2 * t + t * t) / v;
        low.b[0] = 1 / w, low.b[1] = -2 / w, low.b[2] = 1 / w;
        low.a[0] = 2 * (o * o - 1) / w, low.a[1] = (1 - root2 * o + o * o) / w;

        // Squeezes the crunch into the upper half of its range: 0.2 becomes 0.6, and 1 stays 1.
        if (type == Type::grunge)
            circuitCrunch = 0.5f * circuitCrunch + 0.5f;

        Signal output;

        for (const auto in : input)
        {
            // The gains move with each sample, and before they are used, so the first sample of a
            // chunk is already one step along.
            dryGain -= (dryGain - dryTarget) * 0.008f;
            wetGain -= (wetGain - wetTarget) * 0.008f;
            outputGain -= (outputGain - target) * 0.05;

            double wet;

            if (type == Type::dark)
            {
                const auto x = std::clamp (in * (1.0 + drive), -14.0, 14.0);
                // This shaper is lopsided: with a crunch of 0.2, an x of 5.6 gives about 4.2, but
                // -5.6 only about -1.4. The low cut after it takes out the offset this causes.
                const auto y = x == 0.0 ? 0.0 : x / (1.0 + std::exp (-crunch * x));
                const auto h = low.process (high.process (y));
                wet = std::clamp (h * (h * h + 27) / (9 * h * h + 27), -14.0, 14.0) * 0.88;
            }
            else
            {
                const auto h = low.process (high.process (circuit (in, circuitDrive, circuitCrunch)));

                // For this type the output gain takes a second step in each sample, and so covers
                // 9.75 % of the remaining way instead of 5 %.
                if (type == Type::over)
                    outputGain -= (outputGain - target) * 0.05;

                // The casts decide where each type rounds to single precision, which differs
                // between the three.
                wet = type == Type::over     ? static_cast<float> (h * 1.2)
                      : type == Type::grunge ? static_cast<float> (static_cast<float> (h) * 0.95)
                                             : static_cast<float> (h) * 0.5f;
            }

            // The output gain belongs to the wet side alone; the dry input is added after it.
            output.push_back (static_cast<float> (wet * (wetGain * outputGain) + in * dryGain));
        }

        return output;
    }

    Type type;
    double rate;
    Circuit circuit;
    float crunch = 0, dryGain = 0, wetGain = 0;
    double drive = 0, outputGain = 0, lowCut = 0, highCut = 0;
    Section high, low;
};

// The lambda shares ownership of the circuit, so copies of the std::function go on working with
// one and the same circuit state. The right input gets silence, as it does in the rig.
template <typename Circuit>
StepByStepDistortion::Circuit leftChannelOf (std::shared_ptr<CircuitCrossfader<Circuit>> circuit, float rate)
{
    return [circuit, rate] (float input, float drive, float crunch) {
        return circuit->processSample ({ input, 0.0f }, drive, crunch, rate)[0];
    };
}
} // namespace

TEST (TubeDistortion, EveryTypeFollowsItsMixWorkedOutStepByStep)
{
    installTriodeTables();

    const StepByStepDistortion::Settings first { 6.0f, 3.0f, -3.0f, 80.0f, 5000.0f, 0.7f };
    const StepByStepDistortion::Settings second { 1.0f, 8.0f, 1.5f, 300.0f, 2000.0f, 0.4f };

    for (const auto type : distortingTypes)
    {
        DistortionRig rig (type);
        const auto apply = [&rig] (const StepByStepDistortion::Settings& s)
        {
            rig.setReal (ParameterId::distortionDrive, s.drive);
            rig.setReal (ParameterId::distortionCrunch, s.crunch);
            rig.setReal (ParameterId::distortionOutputVol, s.outputVol);
            rig.setReal (ParameterId::distortionLowCut, s.lowCut);
            rig.setReal (ParameterId::distortionHighCut, s.highCut);
            rig.setNormalised (ParameterId::distortionDryWetCh0, s.dryWet);
        };

        // Preparing again after the settings puts the module's controls at rest on them, where the
        // reference starts too.
        apply (first);
        rig.prepare (static_cast<float> (rig.rate));

        const auto rate = static_cast<float> (rig.rate);
        auto triode = std::make_shared<CircuitCrossfader<TriodeCircuit>>();
        triode->getCircuit().loadTables();
        // "Dark" gets the triode as well, but its branch in the reference never calls the circuit.
        const auto circuit =
            type == Type::over     ? leftChannelOf (std::make_shared<CircuitCrossfader<DiodeClipperCircuit>>(), rate)
            : type == Type::grunge ? leftChannelOf (std::make_shared<CircuitCrossfader<StateSpaceCircuit>>(), rate)
                                   : leftChannelOf (triode, rate);
        StepByStepDistortion reference (type, first, rig.rate, circuit);
        const auto input = makeSine (110.0, rig.rate, 64 * 100, 0.8);

        // Every control moves halfway through.
        for (size_t chunk = 0; chunk < 100; ++chunk)
        {
            const auto& settings = chunk < 50 ? first : second;
            // This has to come before the parameter values are read below, since the reference
            // takes its normalised drive and crunch from them.
            apply (settings);

            const Signal part (input.begin() + 64 * chunk, input.begin() + 64 * (chunk + 1));
            const auto& values = rig.module.getParameterValues();
            const auto expected = reference.process (part, settings, values[0].normalised, values[1].normalised);

            rig.feed (In::left, part);
            rig.run (64);
            // Stops at the first chunk that differs: both sides carry their state on, so the later
            // ones would tell nothing new.
            ASSERT_LT (maxDifference (rig.output (Out::left), expected), 2.0e-6)
                << "type " << static_cast<int> (type) << ", chunk " << chunk;
        }
    }
}
