#pragma once

#include <cstddef>
#include <vector>

/** The currents of the transistor and of the diodes in the "Grunge" circuit, solved in advance for every control
    voltage, so that no sample has to iterate. One for the process; it never changes, so any thread may read it.
*/
class StateSpaceTables
{
public:
    /** In amperes. */
    struct TransistorCurrents
    {
        double base, collector;
    };

    /** The volts by which each ampere of the same sample moves a control voltage. The tables have them solved in. */
    static constexpr TransistorCurrents emitterLoad { -55.218530842777234, -26.03440423109929 };
    static constexpr TransistorCurrents collectorLoad { -29.184126611679055, 4790.996479931269 };
    static constexpr double diodeLoad = -232.9154458465151;

    /** The first call solves the tables, so it is not for the audio thread. */
    static const StateSpaceTables& get();

    /** For the base's voltages against the emitter and the collector, as they would be with no current flowing.
        Beyond their edges the tables hold their last values.
    */
    TransistorCurrents gridCurrents (double q1, double q2) const noexcept
    {
        const auto row = emitterAxis.locate (q1), column = collectorAxis.locate (q2);
        const auto* upper = &grid[row.index * collectorAxis.size() + column.index];
        const auto* lower = upper + collectorAxis.size();

        return blend (blend (upper[0], lower[0], row.fraction), blend (upper[1], lower[1], row.fraction),
                      column.fraction);
    }

    /** The same for the voltage across the diodes. */
    double curveCurrent (double q) const noexcept
    {
        const auto position = diodeAxis.locate (q);
        return blend (curve[position.index], curve[position.index + 1], position.fraction);
    }

private:
    /** The evenly spaced voltages along one side of a table. */
    struct Axis
    {
        struct Position
        {
            std::size_t index;
            double fraction;
        };

        double voltageAt (std::size_t index) const noexcept
        {
            return start + span * static_cast<double> (index) / steps;
        }

        constexpr std::size_t size() const noexcept { return static_cast<std::size_t> (steps) + 1; }

        Position locate (double voltage) const noexcept
        {
            const auto position = (voltage - start) * stepsPerVolt();

            if (! (position > 0.0))
                return { 0, 0.0 };

            if (position >= steps)
                return { size() - 2, 1.0 };

            // Within the table a signed conversion is enough, and it is quicker than one to an unsigned index.
            const auto index = static_cast<int> (position);
            return { static_cast<std::size_t> (index), position - index };
        }

        // Every sample looks up three points, one after another, so a division here would hold up the circuit.
        constexpr double stepsPerVolt() const noexcept { return steps / span; }

        double start, span, steps;
    };

    static constexpr Axis emitterAxis { -0.64, 1.39, 1000.0 };
    static constexpr Axis collectorAxis { -10.0, 9.5, 1000.0 };
    static constexpr Axis diodeAxis { -25.0, 45.0, 100000.0 };

    static double blend (double from, double to, double fraction) noexcept
    {
        return (1.0 - fraction) * from + fraction * to;
    }

    static TransistorCurrents blend (const TransistorCurrents& from, const TransistorCurrents& to,
                                     double fraction) noexcept
    {
        return { blend (from.base, to.base, fraction), blend (from.collector, to.collector, fraction) };
    }

    StateSpaceTables();

    std::vector<TransistorCurrents> grid; ///< A row for each q1, a column for each q2.
    std::vector<double> curve;
};
