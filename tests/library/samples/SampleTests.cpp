/*
 * Checks how samples are read, described and analysed, from the limits on their length to zero
 * crossings and pitch. Headers that no ordinary file would carry come from a fake reader, while
 * the other samples go through makeSample, which writes a WAV file and reads it back. Detected
 * pitch is compared in the sample and in its info, as the two have to agree.
 */
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"

#include <gtest/gtest.h>

namespace
{
/** A file whose header says whatever a test wants, and whose every frame is 0.25. */
struct ClaimingReader : juce::AudioFormatReader
{
    ClaimingReader (double rate, juce::int64 length, unsigned channels) : AudioFormatReader (nullptr, "Claiming")
    {
        sampleRate = rate;
        lengthInSamples = length;
        numChannels = channels;
        usesFloatingPointData = true;
    }

    // With usesFloatingPointData set, JUCE expects floats in the memory behind these int pointers,
    // hence the cast. The position in the file is ignored, as all frames are alike, so a length of
    // 1LL << 40 needs no data.
    bool readSamples (int* const* channels, int count, int offset, juce::int64, int length) override
    {
        for (auto* channel : std::span (channels, static_cast<std::size_t> (count)))
            if (channel != nullptr)
                std::fill_n (reinterpret_cast<float*> (channel) + offset, length, 0.25f);

        return true;
    }
};

constexpr auto infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (Sample, HoldsAtMostTwoChannelsOfTwentySecondsWhateverTheHeaderClaims)
{
    // At 1000 Hz the limit of 20 s allows 20000 frames, so 30000 are cut and 500 are kept. At
    // 1.0e300 Hz the limit exceeds any int and the length alone decides. A rate of 0 or NaN, a
    // negative length or no channels leaves the sample empty.
    const struct
    {
        double rate;
        juce::int64 length;
        unsigned channels;
        int expectedFrames, expectedChannels;
    } cases[] { { 1000.0, 30000, 6, 20000, 2 }, { 1000.0, 500, 1, 500, 1 }, { 1000.0, 1LL << 40, 1, 20000, 1 },
                { 1.0e300, 500, 1, 500, 1 },    { 0.0, 500, 1, 0, 0 },      { std::nan (""), 500, 1, 0, 0 },
                { 1000.0, -1, 1, 0, 0 },        { 1000.0, 500, 0, 0, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        ClaimingReader reader (c.rate, c.length, c.channels);
        OMB_Sample sample ("a.wav", reader, 20.0, "/a.wav");
        sample.analyseCycles();

        EXPECT_EQ (sample.numSamples, c.expectedFrames);
        EXPECT_EQ (sample.audio.getNumChannels(), c.expectedChannels);
        EXPECT_EQ (sample.audio.getNumSamples(), sample.hasAudio() ? c.expectedFrames + 4 : 0);
        EXPECT_EQ (sample.getCycleAnalysis() != nullptr, sample.hasAudio());
    }
}

TEST (Sample, NonFiniteFramesAndThoseAfterTheFileAreSilent)
{
    // Nine values are compared: the five written and the four frames of padding after them. 2.0 is
    // finite, so it stays although it exceeds full scale.
    const auto sample = makeSample ({ { 0.5f, std::nanf (""), infinity, -infinity, 2.0f } }, 60);
    EXPECT_EQ (maxDifference ({ sample->audio.getReadPointer (0), 9 }, Signal { 0.5f, 0, 0, 0, 2.0f, 0, 0, 0, 0 }),
               0.0);
}

TEST (Sample, RecordCrossesAPropertySetButForItsId)
{
    OMB_SampleInfo written, read;
    written.id = 3;
    written.itemId = 4;
    written.local_path = "/Bass/a.wav";
    written.detectedPitch = 55.5;
    read.id = 9;

    auto properties = written.toPropertySet();
    EXPECT_EQ (properties.getAllProperties().size(), 11);
    properties.removeValue ("name");
    read.fromPropertySet (properties);

    EXPECT_EQ (std::tie (read.id, read.itemId, read.detectedPitch), std::tuple (9, 4, 55.5));
    EXPECT_EQ (read.local_path, "/Bass/a.wav");
    EXPECT_EQ (read.name, "");
}

TEST (ZeroCrossings, AreListedWithTheirDirection)
{
    const auto sample = makeSample ({ { 1.0f, -1.0f, -1.0f, 0.0f, 1.0f, -1.0f } }, 60);

    // The positions equal the frames before each change of sign, 0, 2, 4 and 5, divided by 10: six
    // frames and four of padding.
    EXPECT_EQ (sample->zeroCrossingPositions, (std::vector { 0.0f, 0.2f, 0.4f, 0.5f }));
    EXPECT_FALSE (sample->zeroCrossings.at (0).rising);
    EXPECT_TRUE (sample->zeroCrossings.at (1).rising);
}

TEST (ZeroCrossings, DraggedPointSnapsOnInItsDirection)
{
    const std::array crossings { 0.1f, 0.3f, 0.6f };

    // Going up from 0.3 to 0.5 leads on to 0.6, going down from 0.6 to 0.5 leads on to 0.3. Beyond
    // the outer crossings the ends 0 and 1 serve. A point that has not moved, or that lies on a
    // crossing, stays.
    const struct
    {
        float previous, dragged, expected;
    } cases[] { { 0.3f, 0.5f, 0.6f }, { 0.6f, 0.5f, 0.3f }, { 0.6f, 0.7f, 1.0f }, { 0.1f, 0.05f, 0.0f },
                { 0.5f, 0.5f, 0.5f }, { 0.1f, 0.3f, 0.3f }, { 0.6f, 0.3f, 0.3f } };

    for (const auto& c : cases)
        EXPECT_EQ (OMB_AudioAnalyzer::snapToZeroCrossing (crossings, c.previous, c.dragged), c.expected) << &c - cases;

    EXPECT_EQ (OMB_AudioAnalyzer::snapToZeroCrossing ({}, 0.1f, 0.2f), 0.2f);
}

TEST (PitchDetection, TunesASampleToItsFundamental)
{
    for (const auto note : { 24, 33, 45, 69, 96 })
    {
        const auto hertz = 440.0 * std::exp2 ((note - 69) / 12.0);
        // The octave is louder than the fundamental, 0.5 against 0.4, so choosing the strongest
        // partial would give a note 12 too high.
        auto tone = makeSine (hertz, 44100.0, 44100, 0.4);
        std::ranges::transform (tone, makeSine (2.0 * hertz, 44100.0, 44100, 0.5), tone.begin(), std::plus());

        const auto sample = makeSample ({ tone }, 0, 44100.0);
        OMB_SampleManager::detectPitch (*sample);

        EXPECT_EQ (sample->getRootNote(), note);
        EXPECT_EQ (sample->getInfo().midiNote, juce::String (note));
        EXPECT_NEAR (sample->getRootFrequency(), hertz, 0.015 * hertz);
        EXPECT_EQ (sample->getInfo().detectedPitch, sample->getRootFrequency());
    }
}

TEST (PitchDetection, FindsNothingInSilenceWhispersOrRumble)
{
    for (const auto& signal :
         { Signal (48000), makeSine (110.0, 48000.0, 48000, 0.001), makeSine (20.0, 48000.0, 48000, 0.5) })
    {
        const auto sample = makeSample ({ signal }, 0);
        OMB_SampleManager::detectPitch (*sample);

        EXPECT_TRUE (sample->noPitchDetected);
        // The fallback is note 12, and 440 * 2^((12 - 69) / 12) gives its 16.35 Hz.
        EXPECT_EQ (sample->getRootNote(), 12);
        EXPECT_EQ (sample->getInfo().detectedPitch, 16.35);
        EXPECT_EQ (sample->getInfo().uuid.length(), 32);
    }
}
