/*
 * Feeds test signals into the analogue filter module and compares what comes out with two models.
 * A closed-form response checks the gain of sines too quiet to clip, while a scalar model,
 * carrying its state from chunk to chunk, checks loud resonant signals sample by sample. Other
 * tests run two rigs side by side, or check the output against a bound or a copy of the input. A
 * rig sets its parameters before it is prepared, so that the filter starts out settled on them.
 */
#include "dsp/filters/AnalogFilter.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace
{
using In = OMB_AnalogFilter::In;
using Out = OMB_AnalogFilter::Out;
using Mode = Ladder::Mode;

constexpr int rate = 48000;

// Cutoff is given in hertz but resonance as a normalised 0 to 1. The envelope is held at 1 because
// it scales the wet output and would otherwise enter into the measured gain.
struct FilterRig : ModuleRig<OMB_AnalogFilter>
{
    explicit FilterRig (float cutoff, float resonance = 0.0f) : ModuleRig (OMB_ModuleId::analogFilter)
    {
        setReal (ParameterId::filterCutoff, cutoff);
        setNormalised (ParameterId::filterResonance, resonance);
        feed (In::envelope, 1.0f);
        prepare (rate);
    }

    /** For a sine that is too quiet to clip. */
    double gainAt (double hertz)
    {
        constexpr double amplitude = 0.01;

        feed (In::left, makeSine (hertz, rate, rate / 2, amplitude));
        run (rate / 2);
        // Drops the first quarter of a second, so that the filter's start-up transient stays out
        // of the measurement, then divides the test amplitude out again to leave a plain gain.
        return measureAmplitude (slice (output (Out::left), rate / 4), hertz, rate) / amplitude;
    }
};

/** The analogue ladder: four equal poles, with half of the input fed round the loop. */
double ladderGain (Mode mode, double relativeFrequency, double feedback = 0.0)
{
    // One pole at a frequency given relative to the cutoff. At the cutoff itself its squared
    // magnitude is 1 / (1 + 1) = 0.5, which is the low-pass gain there without feedback.
    const auto pole = 1.0 / std::complex (1.0, relativeFrequency);
    // Solves the loop x = s + feedback * (0.5 * s - pole^4 * x) for x / s, the same loop that the
    // step-by-step model runs in time.
    const auto intoLadder = (1.0 + 0.5 * feedback) / (1.0 + feedback * std::pow (pole, 4));
    const auto tap = mode == Mode::lowPass    ? pole * pole
                     : mode == Mode::bandPass ? 2.0 * pole * (1.0 - pole)
                                              : (1.0 - pole) * (1.0 - pole);
    return std::abs (intoLadder * tap);
}
} // namespace

TEST (AnalogFilter, RespondsLikeTheAnalogueLadderInEveryMode)
{
    // A type of 1.9 has to act as band-pass, which shows that a value between two modes falls to
    // the lower one instead of being rounded up.
    const std::pair<float, Mode> types[] { { 0.0f, Mode::lowPass },
                                           { 1.9f, Mode::bandPass },
                                           { 2.0f, Mode::highPass } };

    for (const auto& [type, mode] : types)
        for (const auto resonance : { 0.0f, 0.5f })
            for (const auto hertz : { 50.0, 200.0, 1600.0 })
            {
                FilterRig rig (200.0f, resonance);
                rig.setReal (ParameterId::filterType, type);

                // The resonance reaches the loop multiplied by 4.01, so 0.5 gives a feedback of
                // 2.005. The frequencies lie two octaves below the 200 Hz cutoff, on it, and three
                // octaves above it.
                EXPECT_NEAR (toDecibels (rig.gainAt (hertz)),
                             toDecibels (ladderGain (mode, hertz / 200.0, 4.01 * resonance)), 0.3)
                    << "type " << type << ", resonance " << resonance << ", " << hertz << " Hz";
            }
}

TEST (AnalogFilter, TheEnvelopeAndTheKeyMoveTheCutoffByFourOctavesAUnit)
{
    // Modulation and followed key add up before they are scaled: 0.25 - 0.5 = -0.25 units is one
    // octave down, from 200 to 100 Hz. With key follow at 0, a key of 0.5 leaves the cutoff at 200
    // Hz.
    const struct
    {
        float modulation, key, keyFollow;
        double cutoff;
    } cases[] { { 0.25f, 0.0f, 1.0f, 400.0 }, { 0.25f, -0.5f, 1.0f, 100.0 }, { 0.0f, 0.5f, 0.0f, 200.0 } };

    for (const auto& [modulation, key, keyFollow, cutoff] : cases)
    {
        FilterRig rig (200.0f);
        rig.setReal (ParameterId::filterKeyFollow, keyFollow);
        rig.feed (In::cutoffMod, modulation);
        rig.feed (In::keyPitch, key);

        // Two poles without resonance have a gain of exactly 0.5 at their cutoff, so finding 0.5
        // at the expected frequency pins the cutoff down.
        EXPECT_NEAR (rig.gainAt (cutoff), 0.5, 0.01) << cutoff;
    }
}

TEST (AnalogFilter, TheCutoffGoesNoHigherThanItsCeiling)
{
    // The ceiling lies just under 12429 Hz, so the first two rigs should end up with the same
    // cutoff. The third shows that a probe at 10 kHz does react when the cutoff really moves.
    FilterRig atCeiling (12429.0f), beyond (20000.0f), below (11000.0f);
    const auto gain = atCeiling.gainAt (10000.0);

    EXPECT_NEAR (beyond.gainAt (10000.0), gain, 1.0e-6);
    EXPECT_LT (below.gainAt (10000.0), 0.95 * gain);
}

TEST (AnalogFilter, AFullyDryChannelEscapesTheEnvelope)
{
    const auto sine = makeSine (100.0, rate, 4800, 0.5);

    FilterRig rig (10000.0f);
    // Prepared again after the mix is set, as the exact comparison below includes the very first
    // sample and leaves no room for a fade towards dry.
    rig.setNormalised (ParameterId::filterDryWetCh0, 0.0f);
    rig.prepare (rate);
    rig.feed (In::left, sine);
    rig.feed (In::right, sine);
    rig.feed (In::envelope, 0.25f);
    rig.run (4800);

    EXPECT_EQ (rig.output (Out::left), sine);
    // The right channel is still wet and takes the envelope: 0.5 * 0.25 = 0.125. The cutoff of 10
    // kHz is far enough above 100 Hz to leave the level alone.
    EXPECT_NEAR (measureAmplitude (rig.output (Out::right), 100.0, rate), 0.125, 0.001);
}

TEST (AnalogFilter, GlidesToANewCutoffDuringSilence)
{
    FilterRig moved (100.0f), settled (5000.0f);
    // Changed after preparation, so this rig has to glide from 100 Hz, and the idle chunks are its
    // only time to do so before the comparison.
    moved.setReal (ParameterId::filterCutoff, 5000.0f);

    for (int chunk = 0; chunk < 50; ++chunk)
        moved.module.processIdle (maxChunkSize);

    for (auto* rig : { &moved, &settled })
    {
        rig->feed (In::left, 1.0f);
        rig->run (maxChunkSize);
    }

    EXPECT_LT (maxDifference (moved.output (Out::left), settled.output (Out::left)), 1.0e-6);
    EXPECT_FLOAT_EQ (moved.module.getDisplayValue (DisplayId::level), 1.0f);
}

TEST (AnalogFilter, StaysStableFullyOpenAtLowSampleRates)
{
    // The idle chunks matter because the filter coefficient goes on moving during them, so the
    // loop is tried both straight after preparation and after that glide.
    for (const auto lowRate : { 8000.0f, 11025.0f, 16000.0f, 22050.0f })
        for (const auto idleChunks : { 0, 20 })
        {
            FilterRig rig (20000.0f, 1.0f);
            rig.prepare (lowRate);

            for (int chunk = 0; chunk < idleChunks; ++chunk)
                rig.module.processIdle (maxChunkSize);

            rig.feed (In::left, makeSine (100.0, lowRate, 4000));
            rig.run (4000);

            EXPECT_LT (measurePeak (rig.output (Out::left)), 20.0) << lowRate;
        }
}

namespace
{
/** The filter worked through one step at a time, each stage after the one before, with every curve in place. */
struct StepByStepLadder
{
    // Gives the step size of one pole, scaled up by 40000; multiplied by the 0.00005 in the loop
    // that leaves a factor of 2. For 300 Hz at 48 kHz, x is 0.003125 and the result about 390, or
    // 0.0195 per pass. The casts to float are part of the result, since the comparison is tight
    // enough for rounding to matter.
    static float coefficientFor (float hertz, float inverseRate)
    {
        const double x = static_cast<float> (hertz * inverseRate * 0.5);
        const double p = static_cast<float> (1.873 * x * x * x + 0.4955 * x * x - 0.649 * x + 0.9988);
        return static_cast<float> ((1.0 - std::exp (-6.28318 * p * (x * 0.5))) * 40000.0);
    }

    static double clip (double y) { return y * (y * y + 27.0) / (9.0 * y * y + 27.0); }

    /** One chunk of one channel, fully wet; the coefficient glides on from the last call. */
    Signal run (const Signal& input, float cutoff, float resonance, int tapRow, float inverseRate)
    {
        // Weights for the ladder's input and its four stages. Row 0 takes stage 2, row 1 twice the
        // difference of stages 1 and 2, and row 2 is (1 - pole)^2 multiplied out.
        constexpr double rows[3][5] { { 0, 0, 1, 0, 0 }, { 0, 2, -2, 0, 0 }, { 1, -2, 1, 0, 0 } };
        constexpr double scale = 0.00005f;

        // Clamped before anything is derived from it, as both the resonance correction and the
        // coefficient depend on the cutoff.
        const auto fc = std::min (cutoff, 12428.84765625f);
        const double c = resonance * 4.01f;
        const double f = fc;
        const double k = static_cast<float> (1.0003 + 4.1825e-5 * f - 1.9622e-9 * f * f + 2.0765e-14 * f * f * f
                                             - 1.2589e-18 * f * f * f * f);
        const double g = coefficientFor (fc, inverseRate);
        Signal output;

        for (const double s : input)
        {
            float taps[2];

            // Two passes over the same input sample run the ladder at twice the sample rate; their
            // mean becomes the output.
            for (auto& tap : taps)
            {
                coefficient -= (coefficient - g) * 0.01;
                const auto x = (0.5 * s - feedback) * c * k + s;
                stage1 += (clip (x * scale) - clip (stage1 * scale)) * coefficient;
                stage2 += (stage1 - stage2) * coefficient * scale;
                stage3 += (stage2 - stage3) * coefficient * scale;
                stage4 += (stage3 - stage4) * coefficient * scale;
                // The mean of the last two passes is shifted by 0.1 before clipping, so the
                // feedback is lopsided: with empty stages it is about -0.0997, not 0. The next
                // pass reads it, and lastStage4 may be replaced only afterwards.
                feedback = clip ((stage4 + lastStage4) * 0.5 - 0.1);
                lastStage4 = stage4;

                const auto& row = rows[tapRow];
                tap = static_cast<float> (row[0] * x + row[1] * stage1 + row[2] * stage2 + row[3] * stage3
                                          + row[4] * stage4);
            }

            output.push_back ((taps[0] + taps[1]) * 0.5f);
        }

        // The other channel's half of the chunk, which glides on from here.
        for (size_t i = 0; i < 2 * input.size(); ++i)
            coefficient -= (coefficient - g) * 0.01;

        return output;
    }

    double coefficient = 0.0;
    double feedback = 0.0, stage1 = 0.0, stage2 = 0.0, stage3 = 0.0, stage4 = 0.0, lastStage4 = 0.0;
};
} // namespace

TEST (AnalogFilter, FollowsTheLadderStepByStepOnALoudResonantSignal)
{
    // The last is loud enough to take the ladder's plain step over the peaks of the wave, and its quicker step between.
    constexpr struct
    {
        int row;
        double amplitude;
    } cases[] { { 0, 8.0 }, { 1, 8.0 }, { 2, 8.0 }, { 0, 4.0e10 }, { 2, 4.0e10 } };

    for (const auto [row, amplitude] : cases)
    {
        FilterRig rig (300.0f, 0.9f);
        rig.setReal (ParameterId::filterType, static_cast<float> (row));
        rig.setNormalised (ParameterId::filterDryWetCh0, 1.0f);
        rig.prepare (rate);

        StepByStepLadder reference;
        // The prepared filter starts settled on 300 Hz, so the model must not glide up from its
        // default of 0.
        reference.coefficient = StepByStepLadder::coefficientFor (300.0f, 1.0f / rate);
        Signal expected, input = makeSine (110.0, rate, 64 * 200, amplitude);

        // The envelope opens the cutoff by an octave halfway through.
        Signal modulation (input.size(), 0.0f);
        // The step falls on a chunk boundary, which keeps the modulation constant within a chunk
        // and lets the model read it from the chunk's first sample.
        std::fill (modulation.begin() + 64 * 100, modulation.end(), 0.25f);

        for (size_t chunk = 0; chunk < 200; ++chunk)
        {
            const Signal part (input.begin() + 64 * chunk, input.begin() + 64 * (chunk + 1));
            // One unit is 48 semitones, so 0.25 gives 12 of them and moves the cutoff from 300 to
            // about 600 Hz.
            const auto cutoff = 300.0f * std::pow (1.0594631f, 48.0f * modulation[64 * chunk]);
            const auto result = reference.run (part, cutoff, 0.9f, row, 1.0f / rate);
            expected.insert (expected.end(), result.begin(), result.end());
        }

        rig.feed (In::left, input);
        rig.feed (In::cutoffMod, modulation);
        rig.run (static_cast<int> (input.size()));

        // The tolerance follows the peak, because the amplitudes run from 8 to 4e10 and no fixed
        // bound would suit both.
        EXPECT_LT (maxDifference (rig.output (Out::left), expected), 1.0e-7 * measurePeak (expected))
            << row << " " << amplitude;
    }
}

TEST (AnalogFilter, TurnedUpFromFullyDryComesBackWhereItWouldHaveBeen)
{
    // A channel at next to nothing keeps the ladder running; both fully dry let it rest until one is turned up. The
    // last two ring too long to rest.
    for (const auto& [cutoff, resonance] : { std::pair { 300.0f, 0.5f },
                                             { 2000.0f, 0.8f },
                                             { 20000.0f, 0.0f },
                                             { 30.0f, 0.5f },
                                             { 60.0f, 0.95f },
                                             { 300.0f, 1.0f } })
    {
        FilterRig resting (cutoff, resonance), working (cutoff, resonance);

        for (auto* rig : { &resting, &working })
        {
            rig->setNormalised (ParameterId::filterDryWetCh0, 0.0f);
            rig->setNormalised (ParameterId::filterDryWetCh1, rig == &resting ? 0.0f : 1.0e-3f);
            rig->prepare (rate);
            rig->feed (In::left, makeSine (110.0, rate, rate, 0.5));
            rig->run (rate / 2);
            // Not prepared again, since the test is about the state carried over from the dry
            // half-second.
            rig->setNormalised (ParameterId::filterDryWetCh0, 1.0f);
            rig->run (rate / 2);
        }

        EXPECT_LT (maxDifference (resting.output (Out::left), working.output (Out::left)), 1.0e-7) << cutoff;
        // Keeps the test from passing on two silent outputs, which would agree perfectly.
        EXPECT_GT (measurePeak (resting.output (Out::left)), 0.1);
    }
}
