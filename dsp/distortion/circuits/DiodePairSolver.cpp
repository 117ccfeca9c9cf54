#include "dsp/distortion/circuits/DiodePairSolver.h"

#include "dsp/distortion/circuits/CircuitContext.h"

#include <cmath>

namespace
{
using namespace diodePair;

constexpr double capacitance = 5.1e-11;

constexpr double sinhStep = 0.0001;
constexpr double entriesPerUnit = 1.0 / sinhStep;
constexpr std::size_t lastSinhIndex = 1000000;
constexpr double largestTabulated = 100.0;

// Each step of the search waits for these, so it multiplies where it would divide by a constant.
constexpr double perThermalVoltage = 1.0 / thermalVoltage;

// In thermal voltages. A little further, sinh overflows.
constexpr double largestExponent = 700.0;

// After an overshoot Newton's method comes down the exponential by about one thermal voltage a step, so a sharp edge
// can need some 700 steps.
constexpr int maxIterations = 2000;

constexpr double currentTolerance = 1.0e-12;

const std::vector<double>& getSinhTable()
{
    static const auto table = []
    {
        std::vector<double> values (lastSinhIndex + 1);

        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::sinh (static_cast<double> (i) * sinhStep);

        return values;
    }();

    return table;
}

/** A value of sinh, with its slope there. */
struct Sinh
{
    double value, slope;
};

Sinh tabulatedSinh (const std::vector<double>& sinhTable, double x) noexcept
{
    const auto position = std::abs (x) * entriesPerUnit;
    const auto index = static_cast<std::size_t> (position);

    if (index >= lastSinhIndex)
        return { std::copysign (sinhTable.back(), x), 0.0 };

    // Between two entries the table is a straight line, and its slope is that line's.
    const auto fraction = position - static_cast<double> (index);
    const auto below = sinhTable[index], above = sinhTable[index + 1];
    return { std::copysign ((1.0 - fraction) * below + fraction * above, x), (above - below) * entriesPerUnit };
}

bool isInRange (double voltage) noexcept
{
    return std::abs (voltage * perThermalVoltage) <= largestExponent;
}
} // namespace

DiodePairSolver::DiodePairSolver() : sinhTable (getSinhTable()) {}

double DiodePairSolver::solve (double current, double driveGain) noexcept
{
    const auto driven = std::isfinite (current) ? current * (1.0 + driveGain) : 0.0;
    const auto voltage = findVoltage (driven, 51000.0 + 500000.0 * driveGain);

    previousVoltage = lastVoltage;
    lastVoltage = voltage;
    return voltage;
}

double DiodePairSolver::findVoltage (double current, double resistance) const noexcept
{
    // What is left over at the node: the capacitor's current, by a second-order backward difference, the resistor's
    // and the diodes', less the one that is fed in. Each term's slope steers Newton's method.
    const auto capacitorConductance = 1.5 * capacitance * circuitRate;
    const auto conductance = 1.0 / resistance;
    const auto imbalance = [&] (double voltage, Sinh diodes)
    {
        return (1.5 * voltage - 2.0 * lastVoltage + 0.5 * previousVoltage) * capacitance * circuitRate - current
               + voltage * conductance + 2.0 * saturationCurrent * diodes.value;
    };

    // The guess is also the answer when the search overshoots, so one out of range would run away for good.
    const auto extrapolated = 2.0 * lastVoltage - previousVoltage;
    const auto guess = isInRange (extrapolated) ? extrapolated : 0.0;
    auto voltage = guess;

    for (int i = 0; i < maxIterations && isInRange (voltage); ++i)
    {
        const auto exponent = voltage * perThermalVoltage;
        const auto diodes = std::abs (exponent) <= largestTabulated
                                ? tabulatedSinh (sinhTable, exponent)
                                : Sinh { std::sinh (exponent), std::cosh (exponent) };
        const auto here = imbalance (voltage, diodes);

        if (std::abs (here) < currentTolerance)
            return voltage;

        const auto slope =
            capacitorConductance + conductance + 2.0 * saturationCurrent * perThermalVoltage * diodes.slope;
        voltage -= here / slope;
    }

    return isInRange (voltage) ? voltage : guess;
}
