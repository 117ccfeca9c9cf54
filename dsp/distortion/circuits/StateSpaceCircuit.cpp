#include "dsp/distortion/circuits/StateSpaceCircuit.h"

namespace
{
double square (double x) noexcept
{
    return x * x;
}

// Both responses are for the circuit's rate, as functions of a pot's position.

FilterCoefficients<2> designDriveEq (double w) noexcept
{
    constexpr double pole = 0.9999502559332236;

    const auto quadratic = 9.168826388232544 * w * w;
    const auto middle = 4.974406677643524e-05 - 19.19952245695895 * w + 18.33765277646509 * w * w;

    return { { 1.0 + 9.600000000000001 * w - quadratic, middle, 9.599522456958947 * w - pole - quadratic },
             { 1.0 + 8.644913917892444 * w - quadratic, middle, 10.5546085390665 * w - pole - quadratic } };
}

FilterCoefficients<2> designTone (double p) noexcept
{
    return { { 0.6754501747565896 * p + 0.003712059165748678, 0.0001265949991806628 - 1.35000701589231 * p,
               0.6743669486369489 * p - 0.003585464166568015 },
             { 1.0, -1.956229466591808, 0.9565591410688413 } };
}
} // namespace

double StateSpaceStage::processSample (double x, const Settings& settings) noexcept
{
    const auto boosted = gridModel.processSample (inputHighPass.processSample (x));
    const auto driven = driveEq.processSample (settings.driveEq, boosted) * settings.driveGain;
    const auto clipped = curveModel.processSample (driven);
    const auto wet = outputHighPass.processSample (toneFilter.processSample (settings.tone, clipped));

    return settings.levelGain * (settings.dryGain * x + settings.wetGain * wet);
}

std::array<double, 2> StateSpaceStage::processPair (std::array<StateSpaceStage, 2>& stages, std::array<double, 2> x,
                                                    const Settings& settings) noexcept
{
    auto& [left, right] = stages;
    const auto both = [&] (auto&& section, std::array<double, 2> inputs) {
        return std::array { section (left, inputs[0]), section (right, inputs[1]) };
    };

    const auto raised = both ([] (StateSpaceStage& s, double v) { return s.inputHighPass.processSample (v); }, x);
    const auto boosted = both ([] (StateSpaceStage& s, double v) { return s.gridModel.processSample (v); }, raised);
    const auto driven = both ([&] (StateSpaceStage& s, double v)
                              { return s.driveEq.processSample (settings.driveEq, v) * settings.driveGain; },
                              boosted);
    const auto clipped = both ([] (StateSpaceStage& s, double v) { return s.curveModel.processSample (v); }, driven);
    const auto toned =
        both ([&] (StateSpaceStage& s, double v) { return s.toneFilter.processSample (settings.tone, v); }, clipped);
    const auto wet = both ([] (StateSpaceStage& s, double v) { return s.outputHighPass.processSample (v); }, toned);

    return { settings.levelGain * (settings.dryGain * x[0] + settings.wetGain * wet[0]),
             settings.levelGain * (settings.dryGain * x[1] + settings.wetGain * wet[1]) };
}

StereoSample StateSpaceCircuit::process (StereoSample input, const CircuitContext& context) noexcept
{
    if (const auto position = tonePot.glideTo (context.crunch, context.hostRate); position != tonePosition)
    {
        tonePosition = position;
        toneTaper = std::pow (position, 1.2);
    }

    const auto drive = drivePot.glideTo (context.drive, context.hostRate);
    const auto wetShare = square (mixPot.glideTo (1.0, context.hostRate));
    const auto level = levelPot.glideTo (1.0, context.hostRate);

    return stages.process (input, context.hostRate,
                           { .driveEq = designDriveEq (drive),
                             .driveGain = 0.6 * drive + 0.4,
                             .tone = designTone (toneTaper),
                             .dryGain = 3.0 * (1.0 - wetShare),
                             .wetGain = 3.0 * wetShare,
                             .levelGain = level * level * level });
}
