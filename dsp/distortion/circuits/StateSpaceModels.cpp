/*
 * Steps the booster and the diode pair by one sample without iterating. Each model first forms its
 * control voltages from the old states, the inputs and the last currents, and looks up the present
 * currents in the shared tables. It then advances the capacitor voltages with the sum of the
 * present and last currents. The same code serves one channel or two, as only the table lookups
 * differ between them.
 */
#include "dsp/distortion/circuits/StateSpaceModels.h"

namespace
{
constexpr double supplyVoltage = 9.0;

/** One row of the booster's matrices: the weights of the states, the input, the supply and the currents. */
struct MatrixRow
{
    std::array<double, 3> states;
    double input, lastInput;
    double supply; ///< Counts twice: for this sample and the last.
    StateSpaceTables::TransistorCurrents currents;
};

// clang-format off
constexpr MatrixRow emitterControl { { -0.9931680893008865, 0.005603352309442401, 0.0005206592360383534 },
                               0.996584044650443, -0.003415955349556916, 0.0026034404231099293,
                               StateSpaceTables::emitterLoad };

// The second capacitor lies between the base and the collector, so this is also the row of its state.
constexpr MatrixRow collectorControl { { -1.0534302341751673, -0.07452532354375412, -0.09581462072114752 },
                                 0.526715117087584, 0.526715117087584, -0.47909964799312704,
                                 StateSpaceTables::collectorLoad };

// This row mirrors emitterControl: the new capacitor voltage taken from x gives that control
// voltage, so the weights of the states, the supply and the currents are the same with their signs
// turned. A change to one row must be made in the other.
constexpr MatrixRow inputCapacitor { { 0.9931680893008865, -0.005603352309442401, -0.0005206592360383534 },
                               0.003415955349556916, 0.003415955349556916, -0.0026034404231099293,
                               { 55.218530842777234, 26.03440423109929 } };

constexpr MatrixRow outputCapacitor { { -5.2065923603969005e-05, -5.096522378785497e-05, 0.9998945279671986 },
                                2.603296180199411e-05, 2.603296180199411e-05, 2.6688630307220655e-05,
                                { -0.0014424291778576514, -0.2668863030722065 } };
// clang-format on

// The tables are read for each channel on its own.

StateSpaceTables::TransistorCurrents gridCurrents (const StateSpaceTables& tables, double q1, double q2) noexcept
{
    return tables.gridCurrents (q1, q2);
}

GridStateModel<DoublePair>::Currents gridCurrents (const StateSpaceTables& tables, DoublePair q1,
                                                   DoublePair q2) noexcept
{
    const auto left = tables.gridCurrents (q1.left(), q2.left());
    const auto right = tables.gridCurrents (q1.right(), q2.right());
    // Regrouped from two currents for each channel to two channels for each current.
    return { { left.base, right.base }, { left.collector, right.collector } };
}

double curveCurrent (const StateSpaceTables& tables, double q) noexcept
{
    return tables.curveCurrent (q);
}

DoublePair curveCurrent (const StateSpaceTables& tables, DoublePair q) noexcept
{
    return { tables.curveCurrent (q.left()), tables.curveCurrent (q.right()) };
}
} // namespace

// The leading colons pick the constants above; without them each name would mean the member that
// is still being initialised.
template <typename Value>
GridStateModel<Value>::GridStateModel() noexcept
    : emitterControl (weigh (::emitterControl)), collectorControl (weigh (::collectorControl)),
      inputCapacitor (weigh (::inputCapacitor)), outputCapacitor (weigh (::outputCapacitor))
{
}

template <typename Value>
template <typename Matrices>
auto GridStateModel<Value>::weigh (const Matrices& row) noexcept -> Row
{
    // The supply is constant, so its two samples fold into one number: for collectorControl -0.479
    // times 18 V, about -8.62 V.
    return { { row.states[0], row.states[1], row.states[2] },
             row.input,
             row.lastInput,
             row.supply * (2.0 * supplyVoltage),
             row.currents.base,
             row.currents.collector };
}

template <typename Value>
Value GridStateModel<Value>::processSample (Value x) noexcept
{
    // Only the last currents go in here, because the tables already account for the voltage that
    // the present ones make. At rest the second control voltage is about -6.07 V, and adding the
    // present currents below brings the state back to -4.066 V.
    const auto currents = gridCurrents (tables, emitterControl.evaluate (states, x, lastInput, lastCurrents),
                                        collectorControl.evaluate (states, x, lastInput, lastCurrents));
    const Currents summed { currents.base + lastCurrents.base, currents.collector + lastCurrents.collector };

    // All three rows are evaluated from the old states before the array is assigned. The last
    // input and currents are needed here too, so they are replaced afterwards.
    states = { inputCapacitor.evaluate (states, x, lastInput, summed),
               collectorControl.evaluate (states, x, lastInput, summed),
               outputCapacitor.evaluate (states, x, lastInput, summed) };
    lastInput = x;
    lastCurrents = { currents.base, currents.collector };

    // Taking off the voltages in turn leads from the input to the base, the collector and the
    // output. At rest, with x at 0, that gives about 0.655 V, 4.721 V and 0 V.
    return x - states[0] - states[1] - states[2];
}

template <typename Value>
Value CurveStateModel<Value>::processSample (Value x) noexcept
{
    const auto inputs = x + lastInput;
    const auto unloaded = diodeByDiode * diodeVoltage + diodeByCoupling * couplingVoltage + diodeByInputs * inputs;
    const auto current = curveCurrent (tables, unloaded + diodeByCurrents * lastCurrent);
    const auto currents = current + lastCurrent;

    // The coupling voltage goes first, since it needs the diode voltage of the last sample. The
    // diode voltage can follow because unloaded was computed from both old states.
    couplingVoltage = couplingByDiode * diodeVoltage + couplingByCoupling * couplingVoltage + couplingByInputs * inputs
                      + couplingByCurrents * currents;
    diodeVoltage = unloaded + diodeByCurrents * currents;
    lastInput = x;
    lastCurrent = current;

    return diodeVoltage;
}

// The member functions are defined only in this file, so another Value type needs its own lines
// here and its own overloads of the two lookups.
template class GridStateModel<double>;
template class GridStateModel<DoublePair>;
template class CurveStateModel<double>;
template class CurveStateModel<DoublePair>;
