#pragma once

#include "dsp/distortion/circuits/CircuitContext.h"

#include <algorithm>
#include <cmath>

/** Runs a circuit at the host's rate, and fades it in from silence over the first 50 ms of its life, while its knobs
    and its capacitors find their places. Audio thread.
*/
template <typename Circuit>
class CircuitCrossfader
{
public:
    /** Drive and crunch run from 0 to 1. */
    StereoSample processSample (StereoSample input, float drive, float crunch, float hostRate) noexcept
    {
        // Nothing ever clears a circuit, so one bad sample would spoil it for good.
        for (auto& sample : input)
            sample = std::isfinite (sample) ? sample : 0.0f;

        const CircuitContext context { static_cast<int> (hostRate), drive, crunch };
        auto output = circuit.process (input, context);

        if (fading)
        {
            const auto gain = std::min (fadePosition / context.hostRate, 1.0);

            for (auto& sample : output)
                sample = static_cast<float> (sample * gain);

            fadePosition += fadeStep;
            fading = fadePosition < hostRate;
        }

        return output;
    }

    Circuit& getCircuit() noexcept { return circuit; }

private:
    static constexpr double fadeStep = 20.0; ///< The fade ends when its position reaches the host's rate.

    Circuit circuit;
    double fadePosition = 0.0;
    bool fading = true;
};
