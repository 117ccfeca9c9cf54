#pragma once

#include "dsp/distortion/circuits/CircuitContext.h"
#include "dsp/distortion/circuits/SincResampler.h"

#include <cmath>

/** What surrounds one channel of any circuit: the way to the circuit's rate and back, and rest during silence. */
class CircuitChannel
{
public:
    /** Calls a function for this host sample's output, unless both the input and the last output are silent. */
    template <typename Function>
    float unlessSilent (float input, Function&& compute) noexcept
    {
        const auto output = active || isAudible (input) ? static_cast<float> (compute()) : 0.0f;
        active = isAudible (output);
        return output;
    }

    /** Takes one host sample through a stage, a function from sample to sample at the circuit's rate. */
    template <typename Stage>
    double resampled (double input, int hostRate, Stage&& stage) noexcept
    {
        do
        {
            inputRing.push (input);

            for (auto n = up.resample (inputRing, upsampledRing, 1, double { circuitRate } / hostRate); n > 0; --n)
                modelRing.push (stage (upsampledRing.pop()));

            down.resample (modelRing, outputRing, modelRing.available(), hostRate / double { circuitRate });
        } while (outputRing.available() == 0);

        return outputRing.pop();
    }

    /** Delays a signal by as much as the two conversions would. */
    double delayed (double input) noexcept
    {
        directRing.push (input);
        const auto output = directRing.peek (-latency);
        directRing.skip (1);
        return output;
    }

    /** All three together, for a circuit that is nothing but its stage. */
    template <typename Stage>
    float process (float input, int hostRate, Stage&& stage) noexcept
    {
        return unlessSilent (
            input,
            [&] { return hostRate == circuitRate ? delayed (stage (input)) : resampled (input, hostRate, stage); });
    }

private:
    static constexpr int latency = 12; ///< In host samples.

    static bool isAudible (double sample) noexcept { return std::abs (sample) > 1.0e-12; }

    CircuitRing inputRing, upsampledRing, modelRing, outputRing, directRing;
    SincResampler up, down;
    bool active = false;
};

/** Both channels of a circuit that is nothing but its stage, each with a stage of its own. */
template <typename Stage>
class StereoStages
{
public:
    StereoSample process (StereoSample input, int hostRate, const typename Stage::Settings& settings) noexcept
    {
        StereoSample output;

        for (std::size_t c = 0; c < output.size(); ++c)
            output[c] = channels[c].process (input[c], hostRate,
                                             [&] (double x) { return stages[c].processSample (x, settings); });

        return output;
    }

private:
    std::array<CircuitChannel, 2> channels;
    std::array<Stage, 2> stages;
};
