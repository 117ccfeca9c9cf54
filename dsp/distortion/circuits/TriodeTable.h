#pragma once

#include <span>

/** One triode gain stage, stepped at the circuit's rate by looking up where its voltages go next. It is cheap to
    copy, and does not own the tables.
*/
class TriodeTable
{
public:
    TriodeTable() = default;

    /** Lets the stage come to rest without an input. That takes many look-ups, so it is not for the audio thread. */
    TriodeTable (std::span<const float> anodes, std::span<const float> cathodes) noexcept;

    /** Steps the stage and returns the anode's voltage. Voltages beyond the tables read their edges. */
    double lookup (double gridVoltage) noexcept;

    /** The anode's voltage at rest. */
    double getBiasVoltage() const noexcept { return biasVoltage; }
    double getCathodeVoltage() const noexcept { return cathodeVoltage; }

private:
    std::span<const float> anodeTable, cathodeTable;
    double cathodeVoltage = 2.198035461574296;
    double biasVoltage = 0.0;
};
