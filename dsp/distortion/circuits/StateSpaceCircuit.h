#pragma once

#include "dsp/distortion/circuits/CircuitChannel.h"
#include "dsp/distortion/circuits/RcFilters.h"
#include "dsp/distortion/circuits/StateSpaceModels.h"

/** The amplifier between the booster and the diodes, whose response the drive pot shapes. */
template <typename Value>
using DriveEq = DirectForm<2, Value>;

/** The tone control, which blends a low-pass into a high-pass. */
template <typename Value>
using StateSpaceToneFilter = DirectForm<2, Value>;

/** What the pots of the "Grunge" circuit set in its stages. */
struct StateSpaceSettings
{
    FilterCoefficients<2> driveEq;
    double driveGain;
    FilterCoefficients<2> tone;
    double dryGain, wetGain, levelGain; ///< From the mix and level pots.
};

/** One channel of a hard distortion: a transistor booster, an amplifier, diodes to ground and a tone control. It runs
    at the circuit's rate. Value is a double, or a DoublePair for two channels side by side.
*/
template <typename Value = double>
class StateSpaceStage
{
public:
    using Settings = StateSpaceSettings;

    Value processSample (Value x, const Settings&) noexcept;

    /** Everything that the stage remembers from one sample to the next. */
    auto state() noexcept
    {
        return std::tuple_cat (inputHighPass.state(), gridModel.state(), driveEq.state(), curveModel.state(),
                               toneFilter.state(), outputHighPass.state());
    }

private:
    BasicCascadedHighPass<Value> inputHighPass { 0.014399407407407408, 0.047 };
    GridStateModel<Value> gridModel;
    DriveEq<Value> driveEq;
    CurveStateModel<Value> curveModel;
    StateSpaceToneFilter<Value> toneFilter;
    BasicCascadedHighPass<Value> outputHighPass { 0.038454545454545457, 0.09999999999999999 };
};

/** The stages of both channels. While both run they are stepped side by side, each giving what it would alone; a
    channel that runs on its own, while the other rests or has fewer samples to take, has a stage of its own. The
    state moves between the two forms only when the way of running changes.
*/
class StateSpaceStagePair
{
public:
    using Settings = StateSpaceSettings;

    std::array<double, 2> processPair (std::array<double, 2> x, const Settings&) noexcept;
    double processSample (std::size_t channel, double x, const Settings&) noexcept;

private:
    void join() noexcept;
    void split() noexcept;

    StateSpaceStage<DoublePair> both;
    std::array<StateSpaceStage<double>, 2> apart;
    bool joined = true;
};

/** The "Grunge" distortion. Crunch brightens its tone control. */
class StateSpaceCircuit
{
public:
    StereoSample process (StereoSample input, const CircuitContext&) noexcept;

private:
    CircuitPot tonePot, drivePot, mixPot, levelPot;

    double tonePosition = 0.0, toneTaper = 0.0; ///< The power is only taken anew when the pot has moved.
    StereoFrame<StateSpaceStagePair> stages;
};
