#pragma once

#include <array>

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

    /** Two solvers at once, which is quicker than one after the other: while one waits for a result, the processor
        can work on the other. Each gives what it would alone. */
    static std::array<double, 2> solve (DiodePairSolver& left, DiodePairSolver& right, std::array<double, 2> currents,
                                        double driveGain) noexcept;

private:
    class Search;
    class SinhTable;

    /** The current through the diodes at some voltage, and its slope there. */
    struct Diodes
    {
        double current, slope;
    };

    static double drive (double current, double driveGain) noexcept;
    static double resistanceFor (double driveGain) noexcept;
    double remember (const Search&) noexcept;

    static const SinhTable& getSinhTable();

    const SinhTable& sinhTable;
    double lastVoltage = 0.0, previousVoltage = 0.0;
    Diodes diodes {}; ///< At the last voltage.
};
