/*
 * Works out second-order low-pass and high-pass coefficients for a corner and runs a chunk through
 * the filter. The corner is settled before the chunk's first sample, so one response holds
 * throughout it.
 */
#include "dsp/common/ButterworthFilter.h"

#include <cmath>

FilterCoefficients<2> ButterworthFilter::design (Type filterType, double k) noexcept
{
    constexpr double sqrt2 = 1.41421356237;

    const auto outer = filterType == Type::lowPass ? k * k : 1.0;
    const auto middle = (filterType == Type::lowPass ? 2.0 : -2.0) * outer;
    return { { outer, middle, outer }, { 1.0 + sqrt2 * k + k * k, 2.0 * (k * k - 1.0), 1.0 - sqrt2 * k + k * k } };
}

FilterCoefficients<2> ButterworthFilter::designForCutoff (Type filterType, float hertz, double sampleRate) noexcept
{
    // The short constant is part of the tuning that presets were made with.
    constexpr double pi = 3.14159;

    return design (filterType, std::tan (limitCorner (hertz, sampleRate) * pi * (1.0 / sampleRate)));
}

void ButterworthFilter::reset (double sampleRate) noexcept
{
    rate = sampleRate;
    state = {};
    // setCutoff passes over an unchanged corner, so without this a new rate would keep the old
    // coefficients.
    update();
}

void ButterworthFilter::process (const float* input, float* output, int numSamples, float cutoffHertz) noexcept
{
    setCutoff (cutoffHertz);

    for (int i = 0; i < numSamples; ++i)
        output[i] = processSample (input[i]);
}
