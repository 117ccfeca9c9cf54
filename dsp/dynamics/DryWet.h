#pragma once

#include "dsp/common/MixCurve.h"

/** Blends the dry signal into the wet one. The two gains move in a straight line across the chunk, from those of its
    first position towards those of its last. */
inline void mixDryWet (float* wet, const float* dry, const float* positions, int numSamples) noexcept
{
    const DryWetGains first (positions[0]), last (positions[numSamples - 1]);
    const auto dryStep = (last.dry - first.dry) / static_cast<float> (numSamples);
    const auto wetStep = (last.wet - first.wet) / static_cast<float> (numSamples);

    auto dryGain = first.dry, wetGain = first.wet;

    for (int i = 0; i < numSamples; ++i)
    {
        wet[i] = dryGain * dry[i] + wetGain * wet[i];
        dryGain += dryStep;
        wetGain += wetStep;
    }
}
