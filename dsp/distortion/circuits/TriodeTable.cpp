#include "dsp/distortion/circuits/TriodeTable.h"

#include "dsp/distortion/circuits/TriodeTableFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
using namespace triodeTableFormat;

// The installed tables come to rest within a tenth of this; others might never.
constexpr int maxBiasLookups = 1000000;

/** The three points around a position on one side of a table, with their quadratic Lagrange weights. */
struct Neighbours
{
    explicit Neighbours (double position) noexcept
    {
        const auto inside = std::clamp (position, 1.0, pointsPerSide - 2.0);
        const auto nearest = static_cast<std::size_t> (inside + 0.5);
        const auto t = inside - static_cast<double> (nearest);

        first = nearest - 1;
        weights = { t * (t - 1.0) / 2.0, 1.0 - t * t, t * (t + 1.0) / 2.0 };
    }

    std::size_t first;
    std::array<double, 3> weights;
};

/** Both tables at one position. They share their grid, and so the weights of their points. */
struct Voltages
{
    double cathode = 0.0, anode = 0.0;
};

Voltages interpolate (std::span<const float> cathodes, std::span<const float> anodes, const Neighbours& rows,
                      const Neighbours& columns) noexcept
{
    Voltages sums;

    for (std::size_t i = 0; i < rows.weights.size(); ++i)
    {
        for (std::size_t j = 0; j < columns.weights.size(); ++j)
        {
            const auto weight = rows.weights[i] * columns.weights[j];
            const auto point = (rows.first + i) * pointsPerSide + columns.first + j;
            sums.cathode += weight * cathodes[point];
            sums.anode += weight * anodes[point];
        }
    }

    return sums;
}
} // namespace

TriodeTable::TriodeTable (std::span<const float> anodes, std::span<const float> cathodes) noexcept
    : anodeTable (anodes), cathodeTable (cathodes)
{
    for (int i = 0; i < maxBiasLookups; ++i)
        if (const auto anode = lookup (0.0); std::exchange (biasVoltage, anode) == anode)
            break;
}

double TriodeTable::lookup (double gridVoltage) noexcept
{
    const Neighbours rows ((gridVoltage - lowestGridVoltage) * rowsPerVolt), columns (cathodeVoltage * columnsPerVolt);

    const auto voltages = interpolate (cathodeTable, anodeTable, rows, columns);
    cathodeVoltage = voltages.cathode;
    return voltages.anode;
}
