#pragma once

#include "dsp/common/MixCurve.h"

/** Blends the dry signal into the wet one. The two gains move in a straight line across the chunk, from those of its
    first position towards those of its last. */
inline void mixDryWet (float* wet, const float* dry, const float* positions, int numSamples) noexcept
{
    DryWetGains gains (positions[0]);
    const DryWetGains last (positions[numSamples - 1]);
    const auto dryStep = (last.dry - gains.dry) / static_cast<float> (numSamples);
    const auto wetStep = (last.wet - gains.wet) / static_cast<float> (numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        wet[i] = gains.dry * dry[i] + gains.wet * wet[i];
        gains.dry += dryStep;
        gains.wet += wetStep;
    }
}
