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

double interpolate (std::span<const float> table, const Neighbours& rows, const Neighbours& columns) noexcept
{
    double sum = 0.0;

    for (std::size_t i = 0; i < rows.weights.size(); ++i)
        for (std::size_t j = 0; j < columns.weights.size(); ++j)
            sum += rows.weights[i] * columns.weights[j] * table[(rows.first + i) * pointsPerSide + columns.first + j];

    return sum;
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

    cathodeVoltage = interpolate (cathodeTable, rows, columns);
    return interpolate (anodeTable, rows, columns);
}
