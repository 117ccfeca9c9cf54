#include "dsp/distortion/circuits/StateSpaceTables.h"

#include "dsp/distortion/circuits/DiodePairSolver.h"

#include <algorithm>
#include <cmath>

namespace
{
using Currents = StateSpaceTables::TransistorCurrents;

constexpr int maxIterations = 200;
constexpr double voltageTolerance = 1.0e-11;

/** The volts that a pair of currents makes across a load. */
double voltageAcross (const Currents& load, const Currents& currents) noexcept
{
    return load.base * currents.base + load.collector * currents.collector;
}

/** Newton's method overshoots on an exponential, so a junction that is conducting may only rise by small steps. */
double dampedStep (double voltage, double step) noexcept
{
    return std::min (voltage + step, std::max (voltage, 0.5) + 0.03);
}

/** An Ebers-Moll transistor with an emitter resistor. Each solution starts from the one before. */
class Transistor
{
public:
    Currents solve (double q1, double q2) noexcept
    {
        constexpr double is = 6.734e-15, vt = 0.026, betaForward = 200.0, betaReverse = 0.1, emitterResistor = 22.0;
        constexpr Currents load1 { StateSpaceTables::emitterLoad.base - emitterResistor,
                                   StateSpaceTables::emitterLoad.collector - emitterResistor };
        constexpr auto load2 = StateSpaceTables::collectorLoad;

        // While the collector's junction is off, it simply follows q2, and this guess is already the solution.
        vbc = dampedStep (vbc, q2 - lastQ2);
        lastQ2 = q2;

        Currents currents {};

        for (int i = 0; i < maxIterations; ++i)
        {
            const auto forward = is * std::exp (vbe / vt), reverse = is * std::exp (vbc / vt);
            currents = { (forward - is) / betaForward + (reverse - is) / betaReverse,
                         forward - reverse - (reverse - is) / betaReverse };

            const auto error1 = q1 + voltageAcross (load1, currents) - vbe;
            const auto error2 = q2 + voltageAcross (load2, currents) - vbc;

            if (std::abs (error1) + std::abs (error2) < voltageTolerance)
                break;

            const Currents byVbe { forward / betaForward / vt, forward / vt };
            const Currents byVbc { reverse / betaReverse / vt, -(reverse + reverse / betaReverse) / vt };
            const auto j11 = voltageAcross (load1, byVbe) - 1.0, j12 = voltageAcross (load1, byVbc);
            const auto j21 = voltageAcross (load2, byVbe), j22 = voltageAcross (load2, byVbc) - 1.0;
            const auto determinant = j11 * j22 - j12 * j21;

            vbe = dampedStep (vbe, (j12 * error2 - j22 * error1) / determinant);
            vbc = dampedStep (vbc, (j21 * error1 - j11 * error2) / determinant);
        }

        return currents;
    }

private:
    double vbe = 0.0, vbc = 0.0, lastQ2 = 0.0;
};

/** A pair of diodes behind a resistance. Each solution starts from the one before. */
class Diodes
{
public:
    double solve (double q) noexcept
    {
        using namespace diodePair;
        constexpr auto load = StateSpaceTables::diodeLoad;

        double current = 0.0;

        // The curve is odd, so only its rising half is solved.
        for (int i = 0; i < maxIterations; ++i)
        {
            current = 2.0 * saturationCurrent * std::sinh (voltage / thermalVoltage);
            const auto error = std::abs (q) + load * current - voltage;

            if (std::abs (error) < voltageTolerance)
                break;

            const auto conductance = 2.0 * saturationCurrent * std::cosh (voltage / thermalVoltage) / thermalVoltage;
            voltage = dampedStep (voltage, error / (1.0 - load * conductance));
        }

        return std::copysign (current, q);
    }

private:
    double voltage = 0.0;
};
} // namespace

StateSpaceTables::StateSpaceTables()
{
    Transistor transistor;
    grid.reserve (emitterAxis.size() * collectorAxis.size());

    for (std::size_t row = 0; row < emitterAxis.size(); ++row)
        for (std::size_t column = 0; column < collectorAxis.size(); ++column)
            grid.push_back (transistor.solve (emitterAxis.voltageAt (row), collectorAxis.voltageAt (column)));

    Diodes diodes;
    curve.reserve (diodeAxis.size());

    for (std::size_t i = 0; i < diodeAxis.size(); ++i)
        curve.push_back (diodes.solve (diodeAxis.voltageAt (i)));
}

const StateSpaceTables& StateSpaceTables::get()
{
    static const StateSpaceTables shared;
    return shared;
}
