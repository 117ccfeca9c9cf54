#include "dsp/distortion/circuits/StateSpaceModels.h"

namespace
{
using Currents = StateSpaceTables::TransistorCurrents;

constexpr double supplyVoltage = 9.0;

/** One row of the booster's matrices: a voltage as a weighted sum of what the circuit knows. */
struct Row
{
    double evaluate (const std::array<double, 3>& s, double x, double lastX, const Currents& i) const noexcept
    {
        return states[0] * s[0] + states[1] * s[1] + states[2] * s[2] + input * x + lastInput * lastX
               + supply * (2.0 * supplyVoltage) + currents.base * i.base + currents.collector * i.collector;
    }

    std::array<double, 3> states;
    double input, lastInput;
    double supply; ///< Counts twice: for this sample and the last.
    Currents currents;
};

// clang-format off
constexpr Row emitterControl { { -0.9931680893008865, 0.005603352309442401, 0.0005206592360383534 },
                               0.996584044650443, -0.003415955349556916, 0.0026034404231099293,
                               StateSpaceTables::emitterLoad };

// The second capacitor lies between the base and the collector, so this is also the row of its state.
constexpr Row collectorControl { { -1.0534302341751673, -0.07452532354375412, -0.09581462072114752 },
                                 0.526715117087584, 0.526715117087584, -0.47909964799312704,
                                 StateSpaceTables::collectorLoad };

constexpr Row inputCapacitor { { 0.9931680893008865, -0.005603352309442401, -0.0005206592360383534 },
                               0.003415955349556916, 0.003415955349556916, -0.0026034404231099293,
                               { 55.218530842777234, 26.03440423109929 } };

constexpr Row outputCapacitor { { -5.2065923603969005e-05, -5.096522378785497e-05, 0.9998945279671986 },
                                2.603296180199411e-05, 2.603296180199411e-05, 2.6688630307220655e-05,
                                { -0.0014424291778576514, -0.2668863030722065 } };
// clang-format on
} // namespace

double GridStateModel::processSample (double x) noexcept
{
    const auto currents = tables.gridCurrents (emitterControl.evaluate (states, x, lastInput, lastCurrents),
                                               collectorControl.evaluate (states, x, lastInput, lastCurrents));
    const Currents summed { currents.base + lastCurrents.base, currents.collector + lastCurrents.collector };

    states = { inputCapacitor.evaluate (states, x, lastInput, summed),
               collectorControl.evaluate (states, x, lastInput, summed),
               outputCapacitor.evaluate (states, x, lastInput, summed) };
    lastInput = x;
    lastCurrents = currents;

    return x - states[0] - states[1] - states[2];
}

double CurveStateModel::processSample (double x) noexcept
{
    constexpr auto load = StateSpaceTables::diodeLoad;

    const auto inputs = x + lastInput;
    const auto unloaded =
        0.7887906241012363 * diodeVoltage - 0.2112093758987634 * couplingVoltage + 0.1056046879493816 * inputs;
    const auto current = tables.curveCurrent (unloaded + load * lastCurrent);
    const auto currents = current + lastCurrent;

    couplingVoltage = -0.004493816508484472 * diodeVoltage + 0.9955061834915157 * couplingVoltage
                      + 0.002246908254242143 * inputs + 0.5851323578756064 * currents;
    diodeVoltage = unloaded + load * currents;
    lastInput = x;
    lastCurrent = current;

    return diodeVoltage;
}
