/*
 * Checks what the preview player adds to an audio block, through a fixture whose player keeps its
 * place in the clip from one render to the next, so the order of calls within a test matters.
 */
#include "library/samples/SamplePreviewPlayer.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
class SamplePreviewPlayer : public testing::Test
{
protected:
    /** What the player adds to the right channel of a block at 44.1 kHz. */
    Signal render (int length)
    {
        // A base level that has to survive: a player that overwrote the block instead of adding to
        // it would come out 0.25 too low.
        constexpr float underneath = 0.25f;
        Signal left (length, underneath), right (left);
        const std::array channels { left.data(), right.data() };
        juce::AudioBuffer<float> block (channels.data(), 2, length);

        player.renderNextBlock (block, length, 44100.0);
        juce::FloatVectorOperations::add (right.data(), -underneath, length);
        return right;
    }

    const TemporaryFolder folder;
    OMB_SamplePreviewPlayer player;
};
} // namespace

TEST_F (SamplePreviewPlayer, PlaysTheStartOfAFileOnceAtItsPitchAndFadesItOut)
{
    player.loadFile (writeToneFile (folder / "tone.wav", 1000.0, 2.0), 1.0);
    const auto heard = render (50000);

    EXPECT_NEAR (measureAmplitude (slice (heard, 0, 43000), 1000.0, 44100.0), 0.5 * 0.7, 0.002);
    EXPECT_NEAR (measurePeak (slice (heard, 44056, 44100)), 0.03, 0.01);
    // The file lasts two seconds, yet the sound ends at frame 44100, one second in.
    EXPECT_EQ (measurePeak (slice (heard, 44100)), 0.0);
}

TEST_F (SamplePreviewPlayer, OnlyAPlayableFileReplacesTheClip)
{
    Signal frames (44100, 1.0f);
    // This frame plays as 0 and so marks the start of the clip; the later ones give 1.0 * 0.7 =
    // 0.7.
    frames[0] = std::nanf ("");
    const auto file = writeAudioFile (folder / "steady.wav", { frames }, 44100.0);
    ASSERT_TRUE ((folder / "text.wav").replaceWithText ("no audio"));

    player.loadFile (file, 0.0);
    EXPECT_EQ (render (100).front(), 0.0f);

    for (const auto& unplayable : { juce::File(), folder.get(), folder / "gone.wav", folder / "text.wav" })
        player.loadFile (unplayable, 1.0);

    // Playback goes on from frame 100 of the first clip: the failed loads neither stopped nor
    // rewound it.
    EXPECT_NEAR (render (100).front(), 0.7f, 1.0e-6f);

    player.loadFile (file, 0.0);
    EXPECT_EQ (render (100).front(), 0.0f) << "it starts again";

    player.stop();
    EXPECT_EQ (measurePeak (render (100)), 0.0);
}
