#pragma once

#include "dsp/distortion/circuits/StateSpaceTables.h"

#include <array>

// The two nonlinear sections of the "Grunge" circuit. Their states are the voltages of their capacitors, stepped by
// the trapezoidal rule at the circuit's rate.

/** A one-transistor booster on a 9 V supply. It starts at its operating point. */
class GridStateModel
{
public:
    double processSample (double x) noexcept;

private:
    const StateSpaceTables& tables = StateSpaceTables::get();

    std::array<double, 3> states { -0.655481753, -4.06590807, 4.72138982 };
    double lastInput = 0.0;
    StateSpaceTables::TransistorCurrents lastCurrents { 2.0960507e-6, 0.00041921015 };
};

/** A pair of diodes to ground, behind a resistor and a coupling capacitor. */
class CurveStateModel
{
public:
    double processSample (double x) noexcept;

private:
    const StateSpaceTables& tables = StateSpaceTables::get();

    double diodeVoltage = 0.0, couplingVoltage = 0.0;
    double lastInput = 0.0, lastCurrent = 0.0;
};
