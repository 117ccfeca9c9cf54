#include "dsp/common/ButterworthFilter.h"

#include <cmath>

void ButterworthFilter::reset (double sampleRate) noexcept
{
    rate = sampleRate;
    x1 = x2 = y1 = y2 = 0.0;
    update();
}

void ButterworthFilter::process (const float* input, float* output, int numSamples, float cutoffHertz) noexcept
{
    setCutoff (cutoffHertz);

    for (int i = 0; i < numSamples; ++i)
        output[i] = processSample (input[i]);
}

void ButterworthFilter::update() noexcept
{
    // The short constants are part of the tuning that presets were made with.
    constexpr double pi = 3.14159;
    constexpr double sqrt2 = 1.41421356237;

    const auto k = std::tan (limitCorner (cutoff, rate) * pi * (1.0 / rate));
    const auto c = 1.0 + sqrt2 * k + k * k;

    b0 = b2 = (type == Type::lowPass ? k * k : 1.0) / c;
    b1 = (type == Type::lowPass ? 2.0 : -2.0) * b0;
    a1 = 2.0 * (k * k - 1.0) / c;
    a2 = (1.0 - sqrt2 * k + k * k) / c;
}
