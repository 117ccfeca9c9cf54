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

    GridStateModel() noexcept;

    Value processSample (Value x) noexcept;

    auto state() noexcept { return std::tie (states, lastInput, lastCurrents.base, lastCurrents.collector); }

private:
    /** One row of the booster's matrices: a voltage as a weighted sum of what the circuit knows. Its weights are held
        as Values, so that two channels need not have them shared out with every sample. */
    struct Row
    {
        template <typename Currents>
        Value evaluate (const std::array<Value, 3>& s, Value x, Value lastX, const Currents& i) const noexcept
        {
            return weights[0] * s[0] + weights[1] * s[1] + weights[2] * s[2] + input * x + lastInput * lastX + supply
                   + base * i.base + collector * i.collector;
        }

        std::array<Value, 3> weights;
        Value input, lastInput;
        Value supply; ///< Its weight times the supply at this sample and the last.
        Value base, collector;
    };

    template <typename Matrices>
    static Row weigh (const Matrices&) noexcept;

    const StateSpaceTables& tables = StateSpaceTables::get();
    const Row emitterControl, collectorControl, inputCapacitor, outputCapacitor;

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

    // The weights of the two states' rows, held as Values for the same reason as the booster's.
    const Value diodeByDiode { 0.7887906241012363 }, diodeByCoupling { -0.2112093758987634 },
        diodeByInputs { 0.1056046879493816 }, diodeByCurrents { StateSpaceTables::diodeLoad };
    const Value couplingByDiode { -0.004493816508484472 }, couplingByCoupling { 0.9955061834915157 },
        couplingByInputs { 0.002246908254242143 }, couplingByCurrents { 0.5851323578756064 };

    Value diodeVoltage = 0.0, couplingVoltage = 0.0;
    Value lastInput = 0.0, lastCurrent = 0.0;
};

extern template class GridStateModel<double>;
extern template class GridStateModel<DoublePair>;
extern template class CurveStateModel<double>;
extern template class CurveStateModel<DoublePair>;
