#pragma once

#include "core/common/Hermite.h"

#include <array>

/** One channel of a sample as the sampler hears it: with the loop's seam crossfaded, and the tail of the last note
    laid over the start of this one. Both are worked out as frames are read, so the audio is never written to.
*/
class SamplePatch
{
public:
    static constexpr int maxTailLength = 256;

    /** Drops both patches. The frames must outlive their use here. */
    void setAudio (const float* newFrames, int newNumFrames) noexcept;

    int getNumFrames() const noexcept { return numFrames; }

    /** Fades the frames before the loop's end into those before its start. A length of 0 removes the patch. */
    void setLoopPatch (int length, int loopStartFrame, int loopEndFrame) noexcept;

    /** Adds what follows tailFrame, fading out from a level, to what follows startFrame. */
    void setStartPatch (int startFrame, int tailFrame, int length, float level) noexcept;

    void removeStartPatch() noexcept { tailLength = 0; }
    int getStartPatchLength() const noexcept { return tailLength; }

    float operator[] (int frame) const noexcept
    {
        const auto looped = readLooped (frame);
        const auto intoTail = frame - tailStart;
        return intoTail >= 0 && intoTail < tailLength ? looped + tail[static_cast<std::size_t> (intoTail)] : looped;
    }

    /** The position must lie before the last frame. */
    float readLinear (double position) const noexcept
    {
        const auto frame = static_cast<int> (position);
        const auto fraction = static_cast<float> (position - frame);
        return (1.0f - fraction) * (*this)[frame] + fraction * (*this)[frame + 1];
    }

    float readHermite (double position) const noexcept
    {
        return tailLength == 0 && seamLength == 0 ? hermiteInterpolate (frames, numFrames, position)
                                                  : hermiteInterpolate (*this, numFrames, position);
    }

private:
    float readLooped (int frame) const noexcept
    {
        // The fade takes in the loop's end itself, which a reader between two frames leans towards.
        const auto beforeEnd = seamEnd - frame;

        if (seamLength == 0 || beforeEnd < 0 || beforeEnd > seamLength)
            return frames[frame];

        const auto share = static_cast<float> (seamLength - beforeEnd) / static_cast<float> (seamLength);
        return frames[frame] * (1.0f - share) + frames[seamSourceEnd - beforeEnd] * share;
    }

    const float* frames = nullptr;
    int numFrames = 0;

    int seamLength = 0, seamSourceEnd = 0, seamEnd = 0;

    int tailStart = 0, tailLength = 0;
    std::array<float, maxTailLength> tail {};
};
