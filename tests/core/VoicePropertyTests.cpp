/*
 * Plays random sounds and random notes through a whole instrument at nine pairs of sample rate and
 * block size, and checks that the output stays finite and dies away afterwards. Each round picks a
 * sound, then notes, and renders on the same instrument, so whatever one round leaves behind is
 * carried into the next. The random source is seeded from the block size, which makes every case
 * repeatable.
 */
#include "dsp/oscillators/DovixOscillator.h"
#include "library/samples/Sample.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Instrument.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

namespace
{
using P = ParameterId;

struct HostSetup
{
    double sampleRate;
    int blockSize;
};

// Names each case in the test list, which would otherwise show the struct's bytes, padding included.
[[maybe_unused]] void PrintTo (const HostSetup& setup, std::ostream* out)
{
    *out << juce::roundToInt (setup.sampleRate) << "Hz_blocks_of_" << setup.blockSize;
}

class AnySound : public testing::TestWithParam<HostSetup>
{
protected:
    /** The ends of a control's travel are where things break, so they come up often. */
    float pickValue() { return std::clamp (random.nextFloat() * 1.5f - 0.25f, 0.0f, 1.0f); }

    // The order matters: every parameter is randomised first, and the settings the test depends on
    // are then written over the result. Type 2, for example, is set somewhere from 2.0 up to 2.9,
    // and type 4 is held at 4.0 by the limit.
    void pickSound (Instrument& instrument, int distortionType)
    {
        for (auto* parameter : instrument.processor.getParameters())
            parameter->setValue (pickValue());

        // Any share of the way to the next type still means this one.
        instrument.setReal (P::distortionType,
                            std::min (static_cast<float> (distortionType) + 0.9f * random.nextFloat(), 4.0f));
        instrument.setNormalised (P::distortionBypass, 1.0f);

        // Keeps the releases in the lowest fifth of their travel, so that the notes can die away
        // within the time the test allows.
        for (const auto release : { P::adsr2Release, P::adsr3Release, P::adsr4Release })
            instrument.setNormalised (release, 0.2f * pickValue());

        auto& dovix = instrument.engine().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);

        for (auto* option :
             { &dovix.dovix2Enabled, &dovix.glideOn, &dovix.lockToSynth, &dovix.optimisePhase, &dovix.aboveC3 })
            *option = random.nextBool();
    }

    void pickNotes (Instrument& instrument, int numSamples)
    {
        for (int i = 0; i < 6; ++i)
        {
            const auto note = random.nextInt (128);
            // The note-off falls between the start and the last sample of the render, so no note
            // is left hanging. With 1600 samples and a start at 1500, it lands from 1500 to 1599,
            // possibly on the same sample as the note-on.
            const auto start = random.nextInt (numSamples);
            // Velocity starts at 1, since MIDI reads a note-on with velocity 0 as a note-off.
            instrument.noteOn (note, start, 1 + random.nextInt (127));
            instrument.noteOff (note, start + random.nextInt (numSamples - start));
            instrument.send (juce::MidiMessage::pitchWheel (1, random.nextInt (16384)), random.nextInt (numSamples));
        }
    }

    juce::Random random { GetParam().blockSize };
};
} // namespace

TEST_P (AnySound, StaysFiniteAndEveryNoteEnds)
{
    constexpr int numDistortionTypes = 5;
    const auto [sampleRate, blockSize] = GetParam();
    const auto numSamples = juce::roundToInt (0.2 * sampleRate);

    installTriodeTables();
    Instrument instrument (sampleRate, blockSize);
    instrument.engine().loadSampleIntoSampler (makeSample ({ makeSine (55.0, 48000.0, 24000, 0.8) }, 33), false);
    auto loudest = 0.0;

    // Fifteen rounds give each distortion type three different sounds.
    for (int round = 0; round < 3 * numDistortionTypes; ++round)
    {
        SCOPED_TRACE (round);
        pickSound (instrument, round % numDistortionTypes);
        pickNotes (instrument, numSamples);

        const auto sound = instrument.render (numSamples);
        ASSERT_TRUE (isFinite (sound.left) && isFinite (sound.right));
        ASSERT_TRUE (instrument.renderUntilSilent (1.0));
        // A random sound may well be silent, so only the loudest round has to be audible.
        loudest = std::max (loudest, measurePeak (sound.left));
    }

    EXPECT_GT (loudest, 0.01);
}

// The cases are named by sample rate alone, and GoogleTest needs unique names, so a new case must
// bring a rate of its own.
INSTANTIATE_TEST_SUITE_P (Voice, AnySound,
                          testing::Values (HostSetup { 8000, 1 }, HostSetup { 11025, 7 }, HostSetup { 16000, 31 },
                                           HostSetup { 22050, 4096 }, HostSetup { 32000, 65 }, HostSetup { 44100, 512 },
                                           HostSetup { 48000, 16 }, HostSetup { 96000, 100 },
                                           HostSetup { 192000, 1024 }),
                          [] (const auto& test) { return std::to_string (juce::roundToInt (test.param.sampleRate)); });
