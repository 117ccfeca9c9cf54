/*
 * Stores the seam fade and the tail that later reads apply; the tail is copied with the seam
 * already in it, so the loop patch must be set before the start patch.
 */
#include "dsp/sampler/SamplePatch.h"

void SamplePatch::setAudio (const float* newFrames, int newNumFrames) noexcept
{
    frames = newFrames;
    numFrames = newNumFrames;
    seamLength = 0;
    removeStartPatch();
}

void SamplePatch::setLoopPatch (int length, int loopStartFrame, int loopEndFrame) noexcept
{
    // The fade needs that many frames before the loop's start.
    seamLength = std::clamp (length, 0, loopStartFrame);
    seamSourceEnd = loopStartFrame;
    seamEnd = loopEndFrame;
}

void SamplePatch::setStartPatch (int startFrame, int tailFrame, int length, float level) noexcept
{
    tailStart = startFrame;
    tailLength = std::max (0, std::min ({ length, maxTailLength, numFrames - startFrame, numFrames - tailFrame }));

    // With a level of 0.8 and a length of 4, the factors are 0.8, 0.6, 0.4 and 0.2.
    for (int i = 0; i < tailLength; ++i)
        tail[i] =
            readLooped (tailFrame + i) * (level - level * static_cast<float> (i) / static_cast<float> (tailLength));
}
