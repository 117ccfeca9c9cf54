#pragma once

#include "core/graph/AudioBuffer.h"

#include <array>
#include <cstring>

/** Room for one chunk of one signal. */
using ChunkSamples = std::array<float, maxChunkSize>;

/*  Functions of a whole chunk. The library's take one value at a time; these are series without a branch, which the
    compiler runs on four samples at once. They are good to a few steps of single precision, so they may shape a level
    or a wave, but never a pitch, where an error adds up.
*/
namespace omb
{
/** Whether all of at least one sample are the same. */
inline bool isSteady (const float* samples, int numSamples) noexcept
{
    return std::memcmp (samples, samples + 1, sizeof (float) * static_cast<size_t> (numSamples - 1)) == 0;
}

inline bool isSilent (const float* samples, int numSamples) noexcept
{
    return samples[0] == 0.0f && isSteady (samples, numSamples);
}

/** Completes a chunk by repeating the last of the samples that have been computed. */
inline void holdLast (float* samples, int numComputed, int numSamples) noexcept
{
    std::fill (samples + numComputed, samples + numSamples, float { samples[numComputed - 1] });
}

/** Replaces each value by e to its power. The result is always finite. */
void exponentiate (float* values, int numValues) noexcept;

/** In place. As for a single value, the gain is 0 from -100 dB down. */
void decibelsToGains (float* values, int numValues) noexcept;

/** The level of each sample's magnitude; about -765 dB for 0. */
void measureDecibels (const float* samples, float* decibels, int numSamples) noexcept;

/** The sine of multiple * phase + offset, for phases in radians. */
void computeSines (const double* phases, double multiple, double offset, float* sines, int numSamples) noexcept;
} // namespace omb
