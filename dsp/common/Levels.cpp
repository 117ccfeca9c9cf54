/*
 * Computes the root mean square of a chunk, with the samples summed in groups of four and the
 * remainder one by one.
 */
#include "dsp/common/Levels.h"

#include <array>

float omb::rmsLevel (const float* samples, int numSamples) noexcept
{
    // Four separate sums, which the compiler keeps in one register.
    constexpr int lanes = 4;
    std::array<float, lanes> sums {};
    int i = 0;

    for (; i + lanes <= numSamples; i += lanes)
        for (int lane = 0; lane < lanes; ++lane)
            sums[lane] += samples[i + lane] * samples[i + lane];

    auto sum = sums[0] + sums[1] + sums[2] + sums[3];

    for (; i < numSamples; ++i)
        sum += samples[i] * samples[i];

    // An empty chunk gives 0 instead of a division by zero.
    return numSamples > 0 ? std::sqrt (sum / static_cast<float> (numSamples)) : 0.0f;
}
