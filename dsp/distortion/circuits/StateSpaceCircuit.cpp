/*
 * Works out filter coefficients and gains from the pot positions once per call, then passes them
 * with the input to the stages. A stage runs each sample through a high-pass, the booster model,
 * the drive filter and gain, the diode model, the tone filter and a second high-pass, then mixes
 * in the dry signal. A pair of stages keeps its memory either joined in one two-channel stage or
 * split into two, and a flag tells which form is current. Stepping in one form first moves the
 * state out of the other.
 */
#include "dsp/distortion/circuits/StateSpaceCircuit.h"

#include <utility>

namespace
{
/** Calls a function with each value of the two channels' states and the one that holds both side by side. The
    states are tuples of values and arrays of values, alike in shape. */
template <typename Function, typename Both, typename Left, typename Right>
void forEachValue (Function&& function, Both&& both, Left&& left, Right&& right) noexcept
{
    // An array, such as the booster's three states, is walked element by element; a value without
    // size() is handed over whole.
    const auto visit = [&] (auto& inBoth, auto& inLeft, auto& inRight)
    {
        if constexpr (requires { inBoth.size(); })
            for (std::size_t i = 0; i < inBoth.size(); ++i)
                function (inBoth[i], inLeft[i], inRight[i]);
        else
            function (inBoth, inLeft, inRight);
    };

    [&]<std::size_t... i> (std::index_sequence<i...>)
    {
        (visit (std::get<i> (both), std::get<i> (left), std::get<i> (right)), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_reference_t<Both>>>());
}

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

    // At w = 0 the two rows are equal, so the signal passes unchanged. The second row does not
    // start with 1 in general: at w = 1 its first value is about 0.476.
    return { { 1.0 + 9.600000000000001 * w - quadratic, middle, 9.599522456958947 * w - pole - quadratic },
             { 1.0 + 8.644913917892444 * w - quadratic, middle, 10.5546085390665 * w - pole - quadratic } };
}

FilterCoefficients<2> designTone (double p) noexcept
{
    // Only the numerator depends on p, so the poles stay where they are while the pot moves.
    return { { 0.6754501747565896 * p + 0.003712059165748678, 0.0001265949991806628 - 1.35000701589231 * p,
               0.6743669486369489 * p - 0.003585464166568015 },
             { 1.0, -1.956229466591808, 0.9565591410688413 } };
}
} // namespace

template <typename Value>
Value StateSpaceStage<Value>::processSample (Value x, const Settings& settings) noexcept
{
    const auto boosted = gridModel.processSample (inputHighPass.processSample (x));
    const auto driven = driveEq.processSample (settings.driveEq, boosted) * settings.driveGain;
    const auto clipped = curveModel.processSample (driven);
    const auto wet = outputHighPass.processSample (toneFilter.processSample (settings.tone, clipped));

    // The level is applied after the diodes, so unlike driveGain it does not change how hard they
    // clip.
    return settings.levelGain * (settings.dryGain * x + settings.wetGain * wet);
}

template class StateSpaceStage<double>;
template class StateSpaceStage<DoublePair>;

std::array<double, 2> StateSpaceStagePair::processPair (std::array<double, 2> x, const Settings& settings) noexcept
{
    // Once a channel has run alone, the joined stage still holds the state from before the split
    // and must be refilled before it is stepped.
    if (! joined)
        join();

    const auto y = both.processSample ({ x[0], x[1] }, settings);
    return { y.left(), y.right() };
}

double StateSpaceStagePair::processSample (std::size_t channel, double x, const Settings& settings) noexcept
{
    // This splits both channels, so the one that rests keeps its state until the next join.
    if (joined)
        split();

    return apart[channel].processSample (x, settings);
}

void StateSpaceStagePair::join() noexcept
{
    forEachValue (
        [] (DoublePair& pair, double left, double right) {
            pair = { left, right };
        },
        both.state(), apart[0].state(), apart[1].state());
    joined = true;
}

void StateSpaceStagePair::split() noexcept
{
    forEachValue (
        [] (DoublePair pair, double& left, double& right)
        {
            left = pair.left();
            right = pair.right();
        },
        both.state(), apart[0].state(), apart[1].state());
    joined = false;
}

StereoSample StateSpaceCircuit::process (StereoSample input, const CircuitContext& context) noexcept
{
    if (const auto position = tonePot.glideTo (context.crunch, context.hostRate); position != tonePosition)
    {
        // Position and taper both start at 0, which agrees with the power of 0. A position of 0.5
        // gives about 0.435.
        tonePosition = position;
        toneTaper = std::pow (position, 1.2);
    }

    const auto drive = drivePot.glideTo (context.drive, context.hostRate);
    const auto wetShare = square (mixPot.glideTo (1.0, context.hostRate));
    const auto level = levelPot.glideTo (1.0, context.hostRate);

    // The dry and wet gains add up to 3: a mix position of 0.5 is squared to 0.25 and gives 2.25
    // and 0.75. The level is cubed, so 0.5 becomes 0.125.
    return stages.process (input, context.hostRate,
                           { .driveEq = designDriveEq (drive),
                             .driveGain = 0.6 * drive + 0.4,
                             .tone = designTone (toneTaper),
                             .dryGain = 3.0 * (1.0 - wetShare),
                             .wetGain = 3.0 * wetShare,
                             .levelGain = level * level * level });
}
