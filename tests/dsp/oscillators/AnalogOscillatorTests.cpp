/*
 * Renders the oscillator's four waves and checks pitch, spectrum, phase and scope data against
 * values worked out from theory. Most tests measure the sound after a short lead-in, whereas the
 * sine is also compared sample by sample with a recurrence written out here. Note starts are
 * tested by playing the same note after different lead times. The last tests look at the
 * band-limiting tables and at the separate sine oscillator.
 */
#include "dsp/oscillators/AnalogOscillator.h"

#include "dsp/oscillators/SineOscillator.h"
#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

#include <complex>

namespace
{
using In = OMB_AnalogOscillator::In;
using Out = OMB_AnalogOscillator::Out;
using Wave = OMB_AnalogOscillator::Wave;

constexpr int rate = 48000;
constexpr double middleC = 261.63;
constexpr auto pi = std::numbers::pi;
constexpr Wave allWaves[] { Wave::sine, Wave::triangle, Wave::saw, Wave::square };

struct OscillatorRig : ModuleRig<OMB_AnalogOscillator>
{
    explicit OscillatorRig (Wave wave, double hertz = middleC) : ModuleRig (OMB_ModuleId::analogOscillator)
    {
        setReal (ParameterId::oscillatorWaveType, static_cast<float> (wave));
        setReal (ParameterId::oscillatorOctave, 0.0f);
        // The pitch port counts in units of four octaves from middle C, so an octave above it is
        // 0.25.
        feed (In::pitch, static_cast<float> (std::log2 (hertz / middleC) / 4.0));
        prepare (rate);
    }

    const Signal& render (int numSamples = rate / 2)
    {
        run (numSamples);
        return output (Out::signal);
    }

    double renderFrequency() { return measureFrequency (slice (render(), rate / 10), rate); }
};

TEST (AnalogOscillator, KeyOctaveAndSemitonesSetThePitchOfEveryWave)
{
    for (const auto wave : allWaves)
    {
        OscillatorRig rig (wave, 2.0 * middleC);
        rig.setReal (ParameterId::oscillatorOctave, -2.0f);
        rig.setReal (ParameterId::oscillatorPitch, 7.0f);
        // Two octaves below middle C is 65.41 Hz; the key doubles that and seven semitones
        // multiply it by 1.498, giving about 196 Hz.
        EXPECT_NEAR (rig.renderFrequency(), 2.0 * 65.41 * std::exp2 (7.0 / 12.0), 0.02);
        EXPECT_EQ (rig.output (Out::copy), rig.output (Out::signal));
    }
}

TEST (AnalogOscillator, ThePitchEnvelopeActsTwiceOnAllButTheSineUpToEachWavesLimit)
{
    struct Case
    {
        Wave wave;
        double octaves, limit;
    };

    for (const auto& c : { Case { Wave::sine, 1, 14000 }, Case { Wave::triangle, 2, 2050 }, Case { Wave::saw, 2, 2058 },
                           Case { Wave::square, 2, 2058 } })
    {
        OscillatorRig swept (c.wave, 100.0);
        // One unit is 72 semitones, so this is one octave: the sine goes from 100 to 200 Hz, and
        // the others, which take it twice, to 400 Hz.
        swept.feed (In::pitchEnvelope, 12.0f / 72.0f);
        EXPECT_NEAR (swept.renderFrequency(), 100.0 * std::exp2 (c.octaves), 0.05);
        EXPECT_NEAR (OscillatorRig (c.wave, 20000.0).renderFrequency(), c.limit, 0.5);
    }
}

TEST (AnalogOscillator, EachWaveHasItsFourierSeries)
{
    // The factors 1.95, 1.84 and 1.45 are the peak-to-peak heights of the waves. Even harmonics
    // vanish for triangle and square, and the triangle's third is a ninth of its first.
    const std::pair<Wave, std::array<double, 3>> cases[] {
        { Wave::sine, { 1.0, 0.0, 0.0 } },
        { Wave::triangle, { 1.95 * 4 / (pi * pi), 0.0, 1.95 * 4 / (9 * pi * pi) } },
        { Wave::saw, { 1.84 / pi, 1.84 / (2 * pi), 1.84 / (3 * pi) } },
        { Wave::square, { 1.45 * 2 / pi, 0.0, 1.45 * 2 / (3 * pi) } },
    };

    for (const auto& [wave, amplitudes] : cases)
    {
        OscillatorRig rig (wave, 250.0);
        const auto samples = slice (rig.render(), rate / 10);
        EXPECT_NEAR (measureMean (samples), 0.0, 0.002);

        for (auto hertz = 250.0; const auto amplitude : amplitudes)
        {
            EXPECT_NEAR (measureAmplitude (samples, hertz, rate), amplitude, 0.004);
            hertz += 250.0;
        }
    }
}

TEST (AnalogOscillator, HarmonicsAboveNyquistDoNotFoldBack)
{
    // Drawn naively, the 25th harmonic would fold to 500 Hz: 28 dB below the fundamental, or 56 for the triangle.
    for (const auto wave : { Wave::triangle, Wave::saw, Wave::square })
    {
        OscillatorRig rig (wave, 1900.0);
        const auto samples = slice (rig.render(), rate / 10);
        // The 25th harmonic lies at 47500 Hz and would fold to 48000 - 47500 = 500 Hz, where a
        // 1900 Hz tone has no harmonic of its own.
        EXPECT_LT (toDecibels (measureAmplitude (samples, rate - 25 * 1900.0, rate)), -80.0);
    }
}

TEST (AnalogOscillator, AWaveTypeBetweenTwoWavesPlaysTheLowerOne)
{
    for (const auto wave : { Wave::sine, Wave::triangle, Wave::saw })
    {
        OscillatorRig between (wave);
        between.setReal (ParameterId::oscillatorWaveType, static_cast<float> (wave) + 0.7f);
        EXPECT_EQ (between.render (1000), OscillatorRig (wave).render (1000));
    }
}

TEST (AnalogOscillator, ANoteRestartsThePhaseOnlyWhereThatCannotClick)
{
    struct Case
    {
        bool optionOn, envelopeRunning, zeroReset, restarts;
    };

    for (const auto wave : allWaves)
    {
        // With the option on, the phase restarts if the envelope is at rest or resets to zero;
        // with the option off it runs on regardless.
        for (const auto& c : { Case { true, false, false, true }, Case { true, true, false, false },
                               Case { true, true, true, true }, Case { false, false, true, false } })
        {
            // Declared outside the lambda because the module keeps a pointer to it while
            // rendering.
            OMB_ADSR envelope;
            envelope.setParameter (OMB_ADSR::Slot::zeroReset, c.zeroReset, c.zeroReset);

            const auto playNoteAfter = [&] (int numSamples)
            {
                OscillatorRig rig (wave);
                rig.setReal (ParameterId::oscillatorPhaseResetOn, c.optionOn);
                rig.module.envelopeRunning = c.envelopeRunning;
                rig.module.zeroResetSource = &envelope;
                rig.run (numSamples);
                rig.feed (In::gate, { toSignal (Gate::start), toSignal (Gate::held) });
                return rig.render (6000);
            };

            // A restart makes the lead time irrelevant, so both renders agree. Otherwise they stay
            // 50 samples apart, about 0.27 of a cycle at middle C. The first 5000 samples are
            // dropped to leave out the transition.
            const auto difference =
                maxDifference (slice (playNoteAfter (100), 5000), slice (playNoteAfter (150), 5000));
            EXPECT_EQ (difference < 0.01, c.restarts);
        }
    }
}

TEST (AnalogOscillator, ThePublishedPhaseIsThatOfTheFundamental)
{
    for (const auto wave : allWaves)
    {
        OscillatorRig rig (wave, 250.0);
        rig.run (5000);
        // Read before the next render, so that the phase belongs to the first sample of the cycle
        // analysed below.
        const auto sync = rig.module.getSyncState();
        EXPECT_NEAR (sync.syncFrequency, 250.0, 0.01);
        EXPECT_EQ (sync.sampleCounter, 5000);

        // Over one cycle, sin (angle + phase) correlates to e^(i phase) / i. The corrections make a wave a little late.
        constexpr int cycle = rate / 250;
        std::complex<double> sum;

        // Turning each sample back by its angle and the published phase leaves a sum with an
        // argument of 0 if that phase is right.
        for (int i = 0; const auto sample : rig.render (cycle))
            sum += static_cast<double> (sample) * std::polar (1.0, pi / 2 - 2 * pi * i++ / cycle - sync.syncPhase);

        EXPECT_NEAR (std::arg (sum), 0.0, wave == Wave::sine ? 0.001 : 0.2);
    }
}

TEST (AnalogOscillator, TheScopeKeepsTheExtremesOfEvery129Samples)
{
    OscillatorRig rig (Wave::sine, 100.0);
    const auto stretch = slice (rig.render (3 * 129), 2 * 129);
    const auto& scope = rig.module.getScopeBuffer();
    // Three full stretches have been written, so the latest is at index 2.
    EXPECT_EQ (scope.writePosition.get(), 3u);
    EXPECT_EQ (scope.maxima[2].get(), std::ranges::max (stretch));
    EXPECT_EQ (scope.minima[2].get(), std::ranges::min (stretch));
}

TEST (AnalogOscillator, TheSineIsARecurrenceSeededAfreshFromItsPhaseInEveryChunk)
{
    // The C two octaves up turns more than once in a chunk, so more than one cycle comes off its phase.
    OscillatorRig rig (Wave::sine);
    rig.setReal (ParameterId::oscillatorOctave, 2.0f);
    const auto& samples = rig.render (rate / 10);

    const auto step = 1046.502f * 6.28318 * (1.0f / static_cast<float> (rate));
    auto phase = 0.0f;

    for (size_t start = 0; start < samples.size(); start += maxChunkSize)
    {
        // The two values before the current phase, taken before it is wrapped: 6.28318 falls
        // slightly short of a full turn, so wrapping first would change the seeds.
        auto y1 = std::sin (phase - step), y2 = std::sin (phase - 2.0 * step);

        while (phase > 6.28318)
            phase = static_cast<float> (phase - 6.28318);

        for (auto i = start; i < start + maxChunkSize; ++i)
        {
            // Uses sin(a + step) = 2 * cos(step) * sin(a) - sin(a - step); the first result in a
            // chunk is the sine of the phase itself.
            const auto y = 2.0 * std::cos (step) * y1 - y2;
            y2 = std::exchange (y1, y);
            phase = static_cast<float> (phase + step);
            ASSERT_NEAR (samples[i], y, 1.0e-7) << i;
        }
    }
}

// A residual is added around a jump or corner of the wave, so an end away from zero would put in a
// new step.
TEST (BandLimitTables, BothResidualsStartAndEndAtZero)
{
    const auto& tables = BandLimitTables::get();
    EXPECT_EQ (tables.bandLimitedStepTable.front().value, 0.0f);
    EXPECT_NEAR (tables.bandLimitedStepTable.back().value, 0.0, 1.0e-6);
    EXPECT_EQ (tables.bandLimitedRampTable.front(), 0.0f);
    EXPECT_NEAR (tables.bandLimitedRampTable.back(), 0.0, 1.0e-4);
}

TEST (SineOscillator, AdvancesItsPhaseInSilence)
{
    OMB_SineOscillator oscillator;
    oscillator.setParameter (OMB_SineOscillator::Slot::frequency, 0.0f, 0.5f);
    oscillator.process (50);
    // Half of middle C for 50 samples at 44.1 kHz is about 0.932 radians, too little to wrap.
    EXPECT_NEAR (oscillator.getPhase(), 2 * pi * 130.81 * 50 / 44100, 1.0e-4);

    // Each sample's step is added to the single-precision phase on its own.
    auto phase = 0.0f;

    for (int i = 0; i < 50; ++i)
        phase = static_cast<float> (phase + 0.5f * 261.62f * 6.28318 * (1.0f / 44100.0f));

    // Exact equality holds only if the rounding happens at each step; one multiplication by 50
    // could round differently.
    EXPECT_EQ (oscillator.getPhase(), phase);
    EXPECT_TRUE (oscillator.getOutputBuffer (0)->hasBeenCleared());
}
} // namespace
