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

inline Sinh tabulatedSinh (const std::vector<double>& sinhTable, double x) noexcept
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

/** Newton's method on the node's imbalance, one step at a time, so that two searches can run side by side. */
class DiodePairSolver::Search
{
public:
    Search (const DiodePairSolver& solver, double drivenCurrent, double resistance) noexcept
        : sinhTable (solver.sinhTable), conductance (1.0 / resistance), lastVoltage (solver.lastVoltage),
          previousVoltage (solver.previousVoltage), current (drivenCurrent)
    {
        // The guess is also the answer when the search overshoots, so one out of range would run away for good.
        const auto extrapolated = 2.0 * lastVoltage - previousVoltage;
        guess = voltage = isInRange (extrapolated) ? extrapolated : 0.0;
    }

    bool isDone() const noexcept { return done; }
    double getVoltage() const noexcept { return voltage; }

    void step() noexcept
    {
        if (iteration++ >= maxIterations || ! isInRange (voltage))
        {
            finish (isInRange (voltage) ? voltage : guess);
            return;
        }

        const auto exponent = voltage * perThermalVoltage;
        const auto diodes = std::abs (exponent) <= largestTabulated
                                ? tabulatedSinh (sinhTable, exponent)
                                : Sinh { std::sinh (exponent), std::cosh (exponent) };
        // What is left over at the node: the capacitor's current, by a second-order backward difference, the
        // resistor's and the diodes', less the one that is fed in. Each term's slope steers the next step.
        const auto here = (1.5 * voltage - 2.0 * lastVoltage + 0.5 * previousVoltage) * capacitance * circuitRate
                          - current + voltage * conductance + 2.0 * saturationCurrent * diodes.value;

        if (std::abs (here) < currentTolerance)
        {
            finish (voltage);
            return;
        }

        const auto slope =
            1.5 * capacitance * circuitRate + conductance + 2.0 * saturationCurrent * perThermalVoltage * diodes.slope;
        voltage -= here / slope;
    }

private:
    void finish (double answer) noexcept
    {
        voltage = answer;
        done = true;
    }

    const std::vector<double>& sinhTable;
    const double conductance, lastVoltage, previousVoltage, current;
    double guess = 0.0, voltage = 0.0;
    int iteration = 0;
    bool done = false;
};

DiodePairSolver::DiodePairSolver() : sinhTable (getSinhTable()) {}

double DiodePairSolver::solve (double current, double driveGain) noexcept
{
    Search search (*this, drive (current, driveGain), resistanceFor (driveGain));

    while (! search.isDone())
        search.step();

    return remember (search.getVoltage());
}

std::array<double, 2> DiodePairSolver::solve (DiodePairSolver& leftSolver, DiodePairSolver& rightSolver,
                                              std::array<double, 2> currents, double driveGain) noexcept
{
    const auto resistance = resistanceFor (driveGain);
    Search left (leftSolver, drive (currents[0], driveGain), resistance);
    Search right (rightSolver, drive (currents[1], driveGain), resistance);

    while (! (left.isDone() && right.isDone()))
    {
        if (! left.isDone())
            left.step();

        if (! right.isDone())
            right.step();
    }

    return { leftSolver.remember (left.getVoltage()), rightSolver.remember (right.getVoltage()) };
}

double DiodePairSolver::drive (double current, double driveGain) noexcept
{
    return std::isfinite (current) ? current * (1.0 + driveGain) : 0.0;
}

double DiodePairSolver::resistanceFor (double driveGain) noexcept
{
    return 51000.0 + 500000.0 * driveGain;
}

double DiodePairSolver::remember (double voltage) noexcept
{
    previousVoltage = lastVoltage;
    lastVoltage = voltage;
    return voltage;
}
