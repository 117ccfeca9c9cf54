#pragma once

#include "dsp/common/DoublePair.h"
#include "dsp/distortion/circuits/StateSpaceTables.h"

#include <array>
#include <tuple>

// The two nonlinear sections of the "Grunge" circuit. Their states are the voltages of their capacitors, stepped by
// the trapezoidal rule at the circuit's rate. Value is a double, or a DoublePair for two channels side by side.

/** A one-transistor booster on a 9 V supply. It starts at its operating point. */
template <typename Value = double>
class GridStateModel
{
public:
    /** The currents of the transistor, in amperes. */
    struct Currents
    {
        Value base, collector;
    };

    Value processSample (Value x) noexcept;

    auto state() noexcept { return std::tie (states, lastInput, lastCurrents.base, lastCurrents.collector); }

private:
    const StateSpaceTables& tables = StateSpaceTables::get();

    std::array<Value, 3> states { -0.655481753, -4.06590807, 4.72138982 };
    Value lastInput = 0.0;
    Currents lastCurrents { 2.0960507e-6, 0.00041921015 };
};

/** A pair of diodes to ground, behind a resistor and a coupling capacitor. */
template <typename Value = double>
class CurveStateModel
{
public:
    Value processSample (Value x) noexcept;

    auto state() noexcept { return std::tie (diodeVoltage, couplingVoltage, lastInput, lastCurrent); }

private:
    const StateSpaceTables& tables = StateSpaceTables::get();

    Value diodeVoltage = 0.0, couplingVoltage = 0.0;
    Value lastInput = 0.0, lastCurrent = 0.0;
};

extern template class GridStateModel<double>;
extern template class GridStateModel<DoublePair>;
extern template class CurveStateModel<double>;
extern template class CurveStateModel<DoublePair>;
