#pragma once

#include <algorithm>

/** Keeps a filter's corner below the Nyquist frequency, where its coefficients would make it unstable. */
constexpr float limitCorner (float hertz, double sampleRate) noexcept
{
    return std::min (hertz, static_cast<float> (0.49 * sampleRate));
}

/** A second-order Butterworth section.

    Its state is double: with a corner of 5 Hz at 192 kHz, single precision sticks at an offset of several percent.
*/
class ButterworthFilter
{
public:
    enum class Type
    {
        lowPass = 0,
        highPass = 1
    };

    explicit ButterworthFilter (Type filterType) noexcept : type (filterType) {}

    /** Takes up a sample rate and forgets the signal. */
    void reset (double sampleRate) noexcept;

    void setCutoff (float hertz) noexcept
    {
        if (hertz != cutoff)
        {
            cutoff = hertz;
            update();
        }
    }

    float processSample (float input) noexcept
    {
        // The newest output comes last, so that the rest of the sum need not wait for it.
        const double x = input;
        const auto y = b1 * x1 + b0 * x + b2 * x2 - a2 * y2 - a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float> (y);
    }

    /** The input and the output may be the same. */
    void process (const float* input, float* output, int numSamples, float cutoffHertz) noexcept;

private:
    void update() noexcept;

    Type type;
    float cutoff = 0.0f;
    double rate = 44100.0;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};
