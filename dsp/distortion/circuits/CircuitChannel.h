#pragma once

#include "dsp/distortion/circuits/CircuitContext.h"
#include "dsp/distortion/circuits/SincResampler.h"

#include <algorithm>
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
            for (auto n = raise (input, hostRate); n > 0; --n)
                lower (stage (takeRaised()));
        } while (! finish (hostRate));

        return outputRing.pop();
    }

    /** Two channels through their stages side by side, each giving what resampled would. It is quicker than one
        after the other: while one channel waits for a result, the processor can work on the other. The stage for
        both takes a pair of samples; the single ones serve a channel that has more samples to take than the other. */
    template <typename BothStages, typename LeftStage, typename RightStage>
    static std::array<double, 2> resampled (CircuitChannel& left, CircuitChannel& right, StereoSample input,
                                            int hostRate, BothStages&& bothStages, LeftStage&& leftStage,
                                            RightStage&& rightStage) noexcept
    {
        auto leftDone = false, rightDone = false;

        do
        {
            const auto [leftCount, rightCount] = raise (left, right, input, hostRate, leftDone, rightDone);

            for (int i = 0; i < std::max (leftCount, rightCount); ++i)
            {
                if (i < leftCount && i < rightCount)
                {
                    const auto modelled = bothStages (std::array { left.takeRaised(), right.takeRaised() });
                    left.lower (modelled[0]);
                    right.lower (modelled[1]);
                }
                else if (i < leftCount)
                {
                    left.lower (leftStage (left.takeRaised()));
                }
                else
                {
                    right.lower (rightStage (right.takeRaised()));
                }
            }

            finish (left, right, hostRate, leftDone, rightDone);
        } while (! (leftDone && rightDone));

        return { left.outputRing.pop(), right.outputRing.pop() };
    }

    /** Whether unlessSilent would compute this host sample. */
    bool willCompute (float input) const noexcept { return active || isAudible (input); }

    /** What unlessSilent does with an output that was computed. */
    float settle (double output) noexcept
    {
        const auto rounded = static_cast<float> (output);
        active = isAudible (rounded);
        return rounded;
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

    // The steps of resampled. Raising gives the number of samples that it has made at the circuit's rate, and
    // finishing tells whether there is a host sample to take.
    int raise (double input, int hostRate) noexcept
    {
        inputRing.push (input);
        return up.resample (inputRing, upsampledRing, 1, double { circuitRate } / hostRate);
    }

    /** Both channels, side by side while neither is done. */
    static std::array<int, 2> raise (CircuitChannel& left, CircuitChannel& right, StereoSample input, int hostRate,
                                     bool leftDone, bool rightDone) noexcept
    {
        if (leftDone || rightDone)
            return { leftDone ? 0 : left.raise (input[0], hostRate), rightDone ? 0 : right.raise (input[1], hostRate) };

        left.inputRing.push (input[0]);
        right.inputRing.push (input[1]);
        return SincResampler::resample (left.up, right.up, { &left.inputRing, &right.inputRing },
                                        { &left.upsampledRing, &right.upsampledRing }, { 1, 1 },
                                        double { circuitRate } / hostRate);
    }

    /** Both channels, side by side while neither is done. Each is done once it has a host sample to take. */
    static void finish (CircuitChannel& left, CircuitChannel& right, int hostRate, bool& leftDone,
                        bool& rightDone) noexcept
    {
        if (leftDone || rightDone)
        {
            leftDone = leftDone || left.finish (hostRate);
            rightDone = rightDone || right.finish (hostRate);
            return;
        }

        SincResampler::resample (
            left.down, right.down, { &left.modelRing, &right.modelRing }, { &left.outputRing, &right.outputRing },
            { left.modelRing.available(), right.modelRing.available() }, hostRate / double { circuitRate });
        leftDone = left.outputRing.available() > 0;
        rightDone = right.outputRing.available() > 0;
    }

    double takeRaised() noexcept { return upsampledRing.pop(); }
    void lower (double modelled) noexcept { modelRing.push (modelled); }

    bool finish (int hostRate) noexcept
    {
        down.resample (modelRing, outputRing, modelRing.available(), hostRate / double { circuitRate });
        return outputRing.available() > 0;
    }

    static bool isAudible (double sample) noexcept { return std::abs (sample) > 1.0e-12; }

    CircuitRing inputRing, upsampledRing, modelRing, outputRing, directRing;
    SincResampler up, down;
    bool active = false;
};

/** Both channels of a circuit that is nothing but its stage. Stages holds the stages of both channels and takes
    either one sample on, by processSample (channel, x, settings), or both at once, by processPair (x, settings).
*/
template <typename Stages>
class StereoFrame
{
public:
    StereoSample process (StereoSample input, int hostRate, const typename Stages::Settings& settings) noexcept
    {
        const auto leftStage = [&] (double x) { return stages.processSample (0, x, settings); };
        const auto rightStage = [&] (double x) { return stages.processSample (1, x, settings); };
        const auto bothStages = [&] (std::array<double, 2> x) { return stages.processPair (x, settings); };

        if (hostRate != circuitRate && channels[0].willCompute (input[0]) && channels[1].willCompute (input[1]))
        {
            const auto output = CircuitChannel::resampled (channels[0], channels[1], input, hostRate, bothStages,
                                                           leftStage, rightStage);
            return { channels[0].settle (output[0]), channels[1].settle (output[1]) };
        }

        StereoSample output;

        for (std::size_t c = 0; c < output.size(); ++c)
            output[c] = channels[c].process (input[c], hostRate,
                                             [&] (double x) { return stages.processSample (c, x, settings); });

        return output;
    }

private:
    std::array<CircuitChannel, 2> channels;
    Stages stages;
};

/** A stage for each channel. A stage may also have a static processPair, which takes both channels' stages a sample
    on at once. */
template <typename Stage>
class SeparateStages
{
public:
    using Settings = typename Stage::Settings;

    double processSample (std::size_t channel, double x, const Settings& settings) noexcept
    {
        return stages[channel].processSample (x, settings);
    }

    std::array<double, 2> processPair (std::array<double, 2> x, const Settings& settings) noexcept
    {
        if constexpr (requires { Stage::processPair (stages, x, settings); })
            return Stage::processPair (stages, x, settings);
        else
            return { stages[0].processSample (x[0], settings), stages[1].processSample (x[1], settings) };
    }

private:
    std::array<Stage, 2> stages;
};

/** Both channels of a circuit that is nothing but its stage, each with a stage of its own. */
template <typename Stage>
using StereoStages = StereoFrame<SeparateStages<Stage>>;
