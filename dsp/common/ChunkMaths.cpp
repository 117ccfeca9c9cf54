#include "dsp/common/ChunkMaths.h"

#include <bit>
#include <numbers>

namespace
{
using Vectors = juce::FloatVectorOperations;

constexpr int mantissaBits = 23;
constexpr std::uint32_t exponentBias = 127;
constexpr float ln2 = std::numbers::ln2_v<float>;
constexpr float nepersPerDecibel = std::numbers::ln10_v<float> / 20.0f;

/** Adding this leaves no room for a fraction: the sum is rounded, and holds the whole number in its lowest bits. */
template <typename Value>
constexpr Value rounder = static_cast<Value> (3ull << (std::numeric_limits<Value>::digits - 2));

/** first + x * (second + x * (...)) */
constexpr float polynomial (float x, float first, auto... rest) noexcept
{
    if constexpr (sizeof...(rest) == 0)
        return first;
    else
        return first + x * polynomial (x, rest...);
}

/** The whole octaves go straight into the exponent, and Taylor's series makes up the rest. */
float exponential (float x) noexcept
{
    const auto octaves = x * std::numbers::log2e_v<float> + rounder<float>;
    const auto rest = x - (octaves - rounder<float>) *ln2;
    const auto power = std::bit_cast<float> ((std::bit_cast<std::uint32_t> (octaves) + exponentBias) << mantissaBits);

    return power * polynomial (rest, 1.0f, 1.0f, 1.0f / 2, 1.0f / 6, 1.0f / 24, 1.0f / 120, 1.0f / 720);
}

/** Takes whole octaves out until the value is within half an octave of 1, where the series of atanh is short. */
float logarithm (float x) noexcept
{
    constexpr auto halfOctaveDown = std::bit_cast<std::int32_t> (std::numbers::sqrt2_v<float> / 2.0f);

    const auto bits = std::bit_cast<std::int32_t> (x);
    const auto octaves = (bits - halfOctaveDown) >> mantissaBits;
    const auto rest = std::bit_cast<float> (bits - (octaves << mantissaBits));
    const auto t = (rest - 1.0f) / (rest + 1.0f);

    return static_cast<float> (octaves) * ln2 + t * polynomial (t * t, 2.0f, 2.0f / 3, 2.0f / 5, 2.0f / 7);
}

/** Mirrors the phase into the first quarter of the cycle, for Taylor's series. */
float sineOfCycles (double cycles) noexcept
{
    const auto wrapped = static_cast<float> (cycles - (cycles + rounder<double> - rounder<double>) );
    const auto quarter = 0.25f - std::abs (0.25f - std::abs (wrapped));
    const auto x = std::copysign (quarter, wrapped) * (2.0f * std::numbers::pi_v<float>);

    return x * polynomial (x * x, 1.0f, -1.0f / 6, 1.0f / 120, -1.0f / 5040, 1.0f / 362880, -1.0f / 39916800);
}
} // namespace

void omb::exponentiate (float* values, int numValues) noexcept
{
    // What the exponent of a float has room for.
    constexpr float limit = 87.0f;
    Vectors::clip (values, values, -limit, limit, numValues);

    for (int i = 0; i < numValues; ++i)
        values[i] = exponential (values[i]);
}

void omb::decibelsToGains (float* values, int numValues) noexcept
{
    constexpr float lowestGain = 1.00001e-5f;

    // As a compressor or a limiter hands them over for most of the time.
    if (isSteady (values, numValues))
        return Vectors::fill (values, juce::Decibels::decibelsToGain (values[0]), numValues);

    Vectors::multiply (values, nepersPerDecibel, numValues);
    exponentiate (values, numValues);

    for (int i = 0; i < numValues; ++i)
        values[i] = values[i] > lowestGain ? values[i] : 0.0f;
}

void omb::measureDecibels (const float* samples, float* decibels, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        decibels[i] = logarithm (std::abs (samples[i])) * (1.0f / nepersPerDecibel);
}

void omb::computeSines (const double* phases, double multiple, double offset, float* sines, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        sines[i] = sineOfCycles ((multiple * phases[i] + offset) * (0.5 * std::numbers::inv_pi));
}
