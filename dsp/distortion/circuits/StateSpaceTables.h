#pragma once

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
    TransistorCurrents gridCurrents (double q1, double q2) const noexcept;

    /** The same for the voltage across the diodes. */
    double curveCurrent (double q) const noexcept;

private:
    StateSpaceTables();

    std::vector<TransistorCurrents> grid; ///< A row for each q1, a column for each q2.
    std::vector<double> curve;
};
