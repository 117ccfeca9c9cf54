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
        return measureAmplitude (slice (output (Out::left), rate / 4), hertz, rate) / amplitude;
    }
};

/** The analogue ladder: four equal poles, with half of the input fed round the loop. */
double ladderGain (Mode mode, double relativeFrequency, double feedback = 0.0)
{
    const auto pole = 1.0 / std::complex (1.0, relativeFrequency);
    const auto intoLadder = (1.0 + 0.5 * feedback) / (1.0 + feedback * std::pow (pole, 4));
    const auto tap = mode == Mode::lowPass    ? pole * pole
                     : mode == Mode::bandPass ? 2.0 * pole * (1.0 - pole)
                                              : (1.0 - pole) * (1.0 - pole);
    return std::abs (intoLadder * tap);
}
} // namespace

TEST (AnalogFilter, RespondsLikeTheAnalogueLadderInEveryMode)
{
    const std::pair<float, Mode> types[] { { 0.0f, Mode::lowPass },
                                           { 1.9f, Mode::bandPass },
                                           { 2.0f, Mode::highPass } };

    for (const auto& [type, mode] : types)
        for (const auto resonance : { 0.0f, 0.5f })
            for (const auto hertz : { 50.0, 200.0, 1600.0 })
            {
                FilterRig rig (200.0f, resonance);
                rig.setReal (ParameterId::filterType, type);

                EXPECT_NEAR (toDecibels (rig.gainAt (hertz)),
                             toDecibels (ladderGain (mode, hertz / 200.0, 4.01 * resonance)), 0.3)
                    << "type " << type << ", resonance " << resonance << ", " << hertz << " Hz";
            }
}

TEST (AnalogFilter, TheEnvelopeAndTheKeyMoveTheCutoffByFourOctavesAUnit)
{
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

        EXPECT_NEAR (rig.gainAt (cutoff), 0.5, 0.01) << cutoff;
    }
}

TEST (AnalogFilter, TheCutoffGoesNoHigherThanItsCeiling)
{
    FilterRig atCeiling (12429.0f), beyond (20000.0f), below (11000.0f);
    const auto gain = atCeiling.gainAt (10000.0);

    EXPECT_NEAR (beyond.gainAt (10000.0), gain, 1.0e-6);
    EXPECT_LT (below.gainAt (10000.0), 0.95 * gain);
}

TEST (AnalogFilter, AFullyDryChannelEscapesTheEnvelope)
{
    const auto sine = makeSine (100.0, rate, 4800, 0.5);

    FilterRig rig (10000.0f);
    rig.setNormalised (ParameterId::filterDryWetCh0, 0.0f);
    rig.prepare (rate);
    rig.feed (In::left, sine);
    rig.feed (In::right, sine);
    rig.feed (In::envelope, 0.25f);
    rig.run (4800);

    EXPECT_EQ (rig.output (Out::left), sine);
    EXPECT_NEAR (measureAmplitude (rig.output (Out::right), 100.0, rate), 0.125, 0.001);
}

TEST (AnalogFilter, GlidesToANewCutoffDuringSilence)
{
    FilterRig moved (100.0f), settled (5000.0f);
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
