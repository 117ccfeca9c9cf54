/*
 * Computes the installed samples from a table of recipes and writes them as WAV files. For each
 * frame, synthesise() sums the harmonics, applies the decay, saturates the result, adds the
 * beater's noise and fades the end; the finished buffer is then scaled to a common peak. writeTo()
 * encodes that buffer in memory before it touches the file. createRecord() describes the same
 * recipe to the library, so the two must agree on note, tag and name.
 */
#include "tools/FactorySamples.h"

#include "core/common/Notes.h"
#include "library/folders/SafeFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <numbers>

namespace
{
// A tag goes into the record and into the sample's local path, so changing its text also changes
// where the file belongs.
constexpr auto bassDrums = "Bass Drums";
constexpr auto kicks = "Kicks";
constexpr auto subTones = "Sub Tones";

// clang-format off
constexpr SampleRecipe recipes[] {
    { .name = "Deep Drum", .uuid = "54c921acfd4e4b499b40430978227b14", .tag = bassDrums, .rootNote = 29, .seconds = 4.0,
      .sweepSemitones = 14.0, .sweepSeconds = 0.018, .holdSeconds = 0.15, .decaySeconds = 0.9,
      .numHarmonics = 2, .evenLevel = 0.2, .drive = 0.6, .click = 0.04 },

    { .name = "Warm Drum", .uuid = "ae6843b005cc472f9f31d263f9c8d7c0", .tag = bassDrums, .rootNote = 29, .seconds = 4.0,
      .sweepSemitones = 20.0, .sweepSeconds = 0.016, .holdSeconds = 0.1, .decaySeconds = 0.8,
      .numHarmonics = 4, .evenLevel = 0.9, .drive = 1.8, .click = 0.1 },

    { .name = "Punch Drum", .uuid = "4bc02368310f441eba0c2a6a1ebac4fb", .tag = bassDrums, .rootNote = 31, .seconds = 2.5,
      .sweepSemitones = 30.0, .sweepSeconds = 0.014, .holdSeconds = 0.03, .decaySeconds = 0.5,
      .numHarmonics = 3, .rollOff = 2.5, .drive = 1.4, .click = 0.25 },

    { .name = "Driven Drum", .uuid = "1a677e94f0774e8e91a43ba386e8d0c3", .tag = bassDrums, .rootNote = 28, .seconds = 4.0,
      .sweepSemitones = 24.0, .sweepSeconds = 0.02, .holdSeconds = 0.1, .decaySeconds = 0.65,
      .numHarmonics = 2, .rollOff = 1.5, .drive = 5.0, .click = 0.15 },

    { .name = "Endless Drum", .uuid = "db355dd985f44122b5d45f75c98980cf", .tag = bassDrums, .rootNote = 24, .seconds = 7.0,
      .sweepSemitones = 24.0, .sweepSeconds = 0.025, .holdSeconds = 0.4, .decaySeconds = 1.7,
      .numHarmonics = 3, .evenLevel = 0.6, .drive = 1.5, .click = 0.06 },

    { .name = "Tight Kick", .uuid = "11426d6496e24a699a3bd5c5c4d91bcb", .tag = kicks, .rootNote = 33, .seconds = 0.35,
      .sweepSemitones = 34.0, .sweepSeconds = 0.011, .holdSeconds = 0.025, .decaySeconds = 0.06,
      .drive = 1.6, .click = 0.35 },

    { .name = "Round Kick", .uuid = "b7b1eb53bc414f6cb1bcc21ec2aee05a", .tag = kicks, .rootNote = 31, .seconds = 0.5,
      .sweepSemitones = 22.0, .sweepSeconds = 0.014, .holdSeconds = 0.04, .decaySeconds = 0.09,
      .drive = 0.9, .click = 0.08 },

    { .name = "Knock Kick", .uuid = "dfd5006a72634e6f929b452c85280d0a", .tag = kicks, .rootNote = 36, .seconds = 0.3,
      .sweepSemitones = 28.0, .sweepSeconds = 0.009, .holdSeconds = 0.015, .decaySeconds = 0.045,
      .numHarmonics = 3, .drive = 3.5, .click = 0.5 },

    { .name = "Pure Sub", .uuid = "332ebd40981f4a07899c67e670becc78", .tag = subTones, .rootNote = 33, .seconds = 3.0 },

    { .name = "Round Sub", .uuid = "a739774a91d744f7be8908ce173f4c5c", .tag = subTones, .rootNote = 33, .seconds = 3.0,
      .sweepSemitones = 3.0, .numHarmonics = 5 },

    { .name = "Hollow Sub", .uuid = "a734455c9c784938b510e8d16e638966", .tag = subTones, .rootNote = 31, .seconds = 3.0,
      .numHarmonics = 15, .rollOff = 1.4, .evenLevel = 0.0 },

    { .name = "Reed Sub", .uuid = "c81f922df5cb4427aa56f5f60ac2ad34", .tag = subTones, .rootNote = 29, .seconds = 3.0,
      .numHarmonics = 48, .rollOff = 1.1, .evenLevel = 0.6, .drive = 0.8 },
};
// clang-format on

constexpr double sampleRate = 48000.0;
constexpr int bitsPerSample = 24;
// A gain of about 0.891, to which synthesise() scales the highest peak of each sample.
constexpr float peakDecibels = -1.0f;
constexpr double twoPi = 2.0 * std::numbers::pi;

/** A few milliseconds of noise without its hiss. The seed is fixed, so that every build makes the same file. */
class Beater
{
public:
    // Call it once per frame and in order: the smoothing carries over from call to call, and the
    // time only sets the decay.
    double next (double time)
    {
        constexpr double decaySeconds = 0.003;
        constexpr double smoothing = 0.35; // A corner near 3 kHz.

        // Moves 35% of the way to a new random value between -1 and 1. Two values of 1 in a row
        // would take it from 0 to 0.35 and then to 0.5775.
        noise += smoothing * (2.0 * random.nextDouble() - 1.0 - noise);
        return 2.0 * noise * std::exp (-time / decaySeconds);
    }

private:
    juce::Random random { 1 };
    double noise = 0.0;
};

double getTone (const SampleRecipe& recipe, double phase)
{
    double sum = 0.0;

    for (int k = 1; k <= recipe.numHarmonics; ++k)
        sum += (k % 2 == 0 ? recipe.evenLevel : 1.0) * std::pow (k, -recipe.rollOff) * std::sin (k * phase);

    return sum;
}

// The Deep Drum holds for 0.15 s and decays with 0.9 s, so at 1.05 s its level is exp (-1), about
// 0.37. A decay of 0 is handled apart, as it would be a division by zero.
double getLevel (const SampleRecipe& recipe, double time)
{
    return recipe.decaySeconds > 0.0 ? std::exp (-std::max (time - recipe.holdSeconds, 0.0) / recipe.decaySeconds)
                                     : 1.0;
}

/** Takes the last tenth of the sample down to silence. */
double getFadeOut (const SampleRecipe& recipe, double time)
{
    // For a sample of 4 s this stays at 1 until 3.6 s, is 0.5 at 3.8 s and reaches 0 at 4 s. The
    // cosine turns it into a curve that is level at both ends.
    const auto remaining = std::min (10.0 * (1.0 - time / recipe.seconds), 1.0);
    return 0.5 - 0.5 * std::cos (std::numbers::pi * remaining);
}

juce::AudioBuffer<float> synthesise (const SampleRecipe& recipe)
{
    juce::AudioBuffer<float> audio (1, juce::roundToInt (recipe.seconds * sampleRate));
    const auto rootStep = twoPi * midiNoteToFrequency (recipe.rootNote) / sampleRate;
    Beater beater;
    // Summed up step by step, because the frequency changes with each frame; a phase computed from
    // the time and the current frequency would not advance at that frequency.
    double phase = 0.0;

    for (int frame = 0; frame < audio.getNumSamples(); ++frame)
    {
        const auto time = frame / sampleRate;
        // The decay acts inside the clipper, so the loud start is bent most and the tail passes
        // almost unchanged.
        const auto body = std::tanh (recipe.drive * getTone (recipe, phase) * getLevel (recipe, time));
        // Dividing by tanh (drive) brings a tone of level 1 back to 1, whatever the drive: at 0.1
        // the clipper alone would leave about 0.0997. The drive must not be 0, which would give 0
        // / 0.
        const auto value = body / std::tanh (recipe.drive) + recipe.click * beater.next (time);
        audio.setSample (0, frame, static_cast<float> (value * getFadeOut (recipe, time)));

        // With a sweep of 14 semitones over 0.018 s, the factor starts near 2.24, is about 1.35
        // after 0.018 s and nears 1. It is applied after the frame is written, so the first frame
        // has phase 0.
        phase += rootStep * std::exp2 (recipe.sweepSemitones / notesPerOctave * std::exp (-time / recipe.sweepSeconds));
    }

    // Comes last, so that the beater and the fade count towards the peak. It divides by that peak,
    // so a recipe must not be silent.
    audio.applyGain (juce::Decibels::decibelsToGain (peakDecibels) / audio.getMagnitude (0, audio.getNumSamples()));
    return audio;
}

bool encodeWav (const juce::AudioBuffer<float>& audio, juce::MemoryBlock& wav)
{
    // The writer owns its stream, and completes the header as it goes out of scope.
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        std::make_unique<juce::MemoryOutputStream> (wav, false).release(), sampleRate, 1, bitsPerSample, {}, 0));

    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}
} // namespace

OMB_SampleInfo SampleRecipe::createRecord() const
{
    OMB_SampleInfo record;
    record.name = name;
    record.uuid = uuid;
    record.primaryTag = tag;
    // Uses the name set above, so that must come first. The Deep Drum's path is made from "Bass
    // Drums" and "Deep Drum.wav".
    record.local_path = OMB_SampleInfo::makeLocalPath (tag, record.name + ".wav");
    record.midiNote = juce::String (rootNote);
    // The pitch is known from the recipe, so it is filled in without analysing the audio.
    record.detectedPitch = midiNoteToFrequency (rootNote);
    record.source = OMB_SampleInfo::factorySource;
    return record;
}

bool SampleRecipe::writeTo (const juce::File& file) const
{
    juce::MemoryBlock wav;
    // The file is only replaced once the encoding has succeeded, so a failure there leaves an
    // existing one as it was.
    return encodeWav (synthesise (*this), wav) && omb::replaceFile (file, wav);
}

std::span<const SampleRecipe> getFactorySamples()
{
    // A view of the constant table, which lasts as long as the program.
    return recipes;
}
