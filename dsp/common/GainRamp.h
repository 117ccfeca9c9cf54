#pragma once

#include "dsp/common/Levels.h"

#include <array>

/** Turns a gain that jumps from chunk to chunk into one smooth gain per sample. */
class GainRamp
{
public:
    explicit GainRamp (float stepPerSample = 0.005f) noexcept : coefficient (stepPerSample) {}

    /** The gains of the next numSamples samples, valid until the next call. */
    const float* fill (float target, int numSamples) noexcept
    {
        auto gain = current;

        // A ramp that rounding has brought to rest need not be stepped.
        if (omb::approach (gain, target, coefficient) == gain)
            std::fill_n (gains.begin(), numSamples, gain);
        else
            std::generate_n (gains.begin(), numSamples,
                             [&] { return gain = omb::approach (gain, target, coefficient); });

        current = gain;
        return gains.data();
    }

    void reset (float gain = 0.0f) noexcept { current = gain; }
    float getCurrent() const noexcept { return current; }

private:
    float coefficient;
    float current = 0.0f;
    std::array<float, maxChunkSize> gains {};
};
