#pragma once

#include "dsp/common/MixCurve.h"

/** Blends the dry signal into the wet one. The two gains move in a straight line across the chunk, from those of its
    first position towards those of its last. */
inline void mixDryWet (float* wet, const float* dry, const float* positions, int numSamples) noexcept
{
    const DryWetGains first (positions[0]), last (positions[numSamples - 1]);
    const auto dryStep = (last.dry - first.dry) / static_cast<float> (numSamples);
    const auto wetStep = (last.wet - first.wet) / static_cast<float> (numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto steps = static_cast<float> (i);
        wet[i] = (first.dry + steps * dryStep) * dry[i] + (first.wet + steps * wetStep) * wet[i];
    }
}
