#pragma once

#include <vector>

/** The two antiparallel silicon diodes with which the "Over" and the "Grunge" circuit clip. */
namespace diodePair
{
constexpr double saturationCurrent = 2.52e-9; ///< Amperes.
constexpr double thermalVoltage = 0.0453;     ///< Volts, with the emission coefficient multiplied in.
} // namespace diodePair

/** Finds, sample by sample at the circuit's rate, the voltage that a current makes across a pair of diodes with a
    capacitor and a resistor beside them.
*/
class DiodePairSolver
{
public:
    /** The first one of the process computes the table that all share. */
    DiodePairSolver();

    /** The drive gain raises both the current and the resistor. A current that is not finite counts as none. */
    double solve (double current, double driveGain) noexcept;

private:
    double findVoltage (double current, double resistance) const noexcept;

    const std::vector<double>& sinhTable;
    double lastVoltage = 0.0, previousVoltage = 0.0;
};
