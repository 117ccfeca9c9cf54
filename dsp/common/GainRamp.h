#pragma once

#include "dsp/common/ChunkMaths.h"
#include "dsp/common/Levels.h"

/** Turns a gain that jumps from chunk to chunk into one smooth gain per sample. */
class GainRamp
{
public:
    explicit GainRamp (float stepPerSample = 0.005f) noexcept : coefficient (stepPerSample) {}

    void setStep (float stepPerSample) noexcept { coefficient = stepPerSample; }

    /** The gains of the next numSamples samples, valid until the next call. */
    const float* fill (float target, int numSamples) noexcept
    {
        // Rounding brings a ramp to rest close to any target but 0, which it would approach for ever.
        if (target == 0.0f && std::abs (current) < inaudible)
            current = 0.0f;

        if (omb::approach (current, target, coefficient) != current)
            move (target, numSamples);
        else if (! std::exchange (resting, true) || gains.front() != current)
            gains.fill (current);

        return gains.data();
    }

    void reset (float gain = 0.0f) noexcept { current = gain; }
    float getCurrent() const noexcept { return current; }

private:
    static constexpr float inaudible = 1.0e-9f;

    void move (float target, int numSamples) noexcept
    {
        auto gain = current;
        std::generate_n (gains.begin(), numSamples, [&] { return gain = omb::approach (gain, target, coefficient); });
        current = gain;
        resting = false;
    }

    float coefficient;
    float current = 0.0f;
    ChunkSamples gains {};
    bool resting = false; ///< All of the gains are the same.
};
