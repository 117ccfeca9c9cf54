#include "dsp/distortion/circuits/DiodePairSolver.h"

#include "dsp/distortion/circuits/CircuitContext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
using namespace diodePair;

constexpr double capacitance = 5.1e-11;

constexpr double sinhStep = 0.0001;
constexpr double entriesPerUnit = 1.0 / sinhStep;
constexpr double largestTabulated = 100.0;

// Each step of the search waits for these, so it multiplies where it would divide by a constant.
constexpr double perThermalVoltage = 1.0 / thermalVoltage;

// In thermal voltages. A little further, sinh overflows.
constexpr double largestExponent = 700.0;

// After an overshoot Newton's method comes down the exponential by about one thermal voltage a step, so a sharp edge
// can need some 700 steps.
constexpr int maxIterations = 2000;

constexpr double currentTolerance = 1.0e-12;

/** A value of sinh, with its slope there. */
struct Sinh
{
    double value, slope;
};

bool isInRange (double voltage) noexcept
{
    return std::abs (voltage * perThermalVoltage) <= largestExponent;
}
} // namespace

/** sinh on straight lines between its values at steps of 0.0001, from 0 to 100.

    The values are reckoned when asked, by sinh (a + b) = sinh a cosh b + cosh a sinh b from two tables of a thousand
    each: a million of them in memory would not stay in the processor's cache, and the search would spend its time
    waiting for them. Each agrees with sinh to within 2e-14 of its size, far closer than the lines between them come
    to it, and is always the same.
*/
class DiodePairSolver::SinhTable
{
public:
    SinhTable()
    {
        for (std::size_t i = 0; i < fine.size(); ++i)
            fine[i] = Point::at (static_cast<double> (i) * sinhStep);

        for (std::size_t i = 0; i < coarse.size(); ++i)
            coarse[i] = Point::at (static_cast<double> (i * fine.size()) * sinhStep);
    }

    /** For |x| up to 100. */
    Sinh interpolate (double x) const noexcept
    {
        const auto position = std::abs (x) * entriesPerUnit;
        const auto index = static_cast<std::size_t> (position);

        if (index >= lastIndex)
            return { std::copysign (entry (lastIndex), x), 0.0 };

        // Between two entries the table is a straight line, and its slope is that line's.
        const auto fraction = position - static_cast<double> (index);
        const auto below = entry (index), above = entry (index + 1);
        return { std::copysign ((1.0 - fraction) * below + fraction * above, x), (above - below) * entriesPerUnit };
    }

    static constexpr std::int64_t beyondTable = std::numeric_limits<std::int64_t>::max();

    /** Which straight piece x falls on: the entry below its magnitude, signed as x. The piece through 0 is one line
        from one side to the other. */
    static std::int64_t pieceOf (double x) noexcept
    {
        const auto position = x * entriesPerUnit;
        return std::abs (position) < static_cast<double> (lastIndex) ? static_cast<std::int64_t> (position)
                                                                     : beyondTable;
    }

private:
    static constexpr std::size_t lastIndex = 1000000;

    double entry (std::size_t index) const noexcept
    {
        const auto& a = coarse[index / fine.size()];
        const auto& b = fine[index % fine.size()];
        return a.sinh * b.cosh + a.cosh * b.sinh;
    }

    struct Point
    {
        static Point at (double x) noexcept { return { std::sinh (x), std::cosh (x) }; }

        double sinh, cosh;
    };

    std::array<Point, 1024> fine;
    std::array<Point, lastIndex / 1024 + 1> coarse;
};

const DiodePairSolver::SinhTable& DiodePairSolver::getSinhTable()
{
    static const SinhTable table;
    return table;
}

/** Newton's method on the node's imbalance, one step at a time, so that two searches can run side by side.

    What is left over at the node is the capacitor's current, by a second-order backward difference, the resistor's
    and the diodes', less the one that is fed in. All but the diodes' lie on one straight line in the voltage.
*/
class DiodePairSolver::Search
{
public:
    Search (const DiodePairSolver& solver, double drivenCurrent, double resistance) noexcept
        : sinhTable (solver.sinhTable), lineSlope (1.5 * capacitance * circuitRate + 1.0 / resistance),
          lineOffset ((0.5 * solver.previousVoltage - 2.0 * solver.lastVoltage) * capacitance * circuitRate
                      - drivenCurrent)
    {
        // The node follows its current within a fraction of a sample, so the search starts from where the last one
        // ended, taking the imbalance there with this sample's current as a parabola: its slope is the line's and
        // the diodes', and its bend the diodes' alone, as sinh'' = sinh. This mostly lands on the answer's own piece
        // of the table, where one step finishes. The guess is also the answer when the search overshoots, so one out
        // of range would run away for good.
        const auto last = solver.lastVoltage;
        const auto perSlope = 1.0 / (lineSlope + solver.diodes.slope);
        const auto newtonStep = imbalance (last, solver.diodes) * perSlope;
        const auto bend = solver.diodes.current * perThermalVoltage * perThermalVoltage;
        const auto predicted = last - newtonStep - 0.5 * bend * perSlope * newtonStep * newtonStep;
        guess = voltage = isInRange (predicted) ? predicted : 0.0;
    }

    bool isDone() const noexcept { return done; }
    double getVoltage() const noexcept { return voltage; }

    /** The diodes' current at the answer, and its slope there. */
    Diodes getDiodes() const noexcept
    {
        return { diodes.current + diodes.slope * (voltage - evaluatedAt), diodes.slope };
    }

    void step() noexcept
    {
        if (iteration++ >= maxIterations || ! isInRange (voltage))
        {
            finish (isInRange (voltage) ? voltage : guess);
            return;
        }

        const auto exponent = voltage * perThermalVoltage;
        const auto sinh = std::abs (exponent) <= largestTabulated ? sinhTable.interpolate (exponent)
                                                                  : Sinh { std::sinh (exponent), std::cosh (exponent) };
        evaluatedAt = voltage;
        diodes = { 2.0 * saturationCurrent * sinh.value, 2.0 * saturationCurrent * perThermalVoltage * sinh.slope };
        const auto here = imbalance (voltage, diodes);

        if (std::abs (here) < currentTolerance)
        {
            finish (voltage);
            return;
        }

        voltage -= here / (lineSlope + diodes.slope);

        // Between two entries of the table the imbalance is a straight line, so a step that stays between the two
        // it started from lands on the answer.
        const auto startedOn = SinhTable::pieceOf (exponent),
                   landedOn = SinhTable::pieceOf (voltage * perThermalVoltage);
        done = startedOn != SinhTable::beyondTable && landedOn == startedOn;
    }

private:
    /** The imbalance at a voltage whose diode current is known. */
    double imbalance (double at, const Diodes& known) const noexcept
    {
        return lineSlope * at + lineOffset + known.current;
    }

    void finish (double answer) noexcept
    {
        voltage = answer;
        done = true;
    }

    const SinhTable& sinhTable;
    const double lineSlope, lineOffset;
    double guess = 0.0, voltage = 0.0, evaluatedAt = 0.0;
    Diodes diodes {};
    int iteration = 0;
    bool done = false;
};

DiodePairSolver::DiodePairSolver() : sinhTable (getSinhTable()) {}

double DiodePairSolver::solve (double current, double driveGain) noexcept
{
    Search search (*this, drive (current, driveGain), resistanceFor (driveGain));

    while (! search.isDone())
        search.step();

    return remember (search);
}

std::array<double, 2> DiodePairSolver::solve (DiodePairSolver& leftSolver, DiodePairSolver& rightSolver,
                                              std::array<double, 2> currents, double driveGain) noexcept
{
    const auto resistance = resistanceFor (driveGain);
    std::array searches { Search (leftSolver, drive (currents[0], driveGain), resistance),
                          Search (rightSolver, drive (currents[1], driveGain), resistance) };

    // Each search takes a step, and most no more, so the two go side by side without waiting on a test.
    do
    {
        for (auto& search : searches)
            if (! search.isDone())
                search.step();
    } while (! (searches[0].isDone() && searches[1].isDone()));

    return { leftSolver.remember (searches[0]), rightSolver.remember (searches[1]) };
}

double DiodePairSolver::drive (double current, double driveGain) noexcept
{
    return std::isfinite (current) ? current * (1.0 + driveGain) : 0.0;
}

double DiodePairSolver::resistanceFor (double driveGain) noexcept
{
    return 51000.0 + 500000.0 * driveGain;
}

double DiodePairSolver::remember (const Search& search) noexcept
{
    previousVoltage = lastVoltage;
    lastVoltage = search.getVoltage();
    diodes = search.getDiodes();
    return lastVoltage;
}
