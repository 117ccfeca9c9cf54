#pragma once

#include "dsp/common/DirectForm.h"

#include <algorithm>

/** Keeps a filter's corner below the Nyquist frequency, where its coefficients would make it unstable. */
template <typename Value>
constexpr Value limitCorner (Value hertz, double sampleRate) noexcept
{
    return std::min (hertz, static_cast<Value> (0.49 * sampleRate));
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

    /** The response for a prewarped corner, tan (pi * hertz / sampleRate). */
    static FilterCoefficients<2> design (Type, double tangent) noexcept;
    static FilterCoefficients<2> designForCutoff (Type, float hertz, double sampleRate) noexcept;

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
        return static_cast<float> (state.processSample (coefficients, input));
    }

    /** The input and the output may be the same. */
    void process (const float* input, float* output, int numSamples, float cutoffHertz) noexcept;

private:
    void update() noexcept { coefficients = designForCutoff (type, cutoff, rate); }

    Type type;
    float cutoff = 0.0f;
    double rate = 44100.0;
    FilterCoefficients<2> coefficients;
    DirectForm<2> state;
};
