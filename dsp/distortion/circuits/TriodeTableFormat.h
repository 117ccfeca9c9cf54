#pragma once

#include <cstddef>

/** The two files in the library's Models folder. Each is a square of little-endian floats, row by row, without a
    header: a row for each input voltage, and a column for each voltage that the cathode had one sample earlier.
*/
namespace triodeTableFormat
{
constexpr const char* anodeFileName = "tube_data_b_1.blob";   ///< The anode's voltage.
constexpr const char* cathodeFileName = "tube_data_b_2.blob"; ///< The cathode's new voltage.

constexpr std::size_t pointsPerSide = 1001;
constexpr std::size_t numPoints = pointsPerSide * pointsPerSide;

constexpr double lowestGridVoltage = -50.0;
constexpr double rowsPerVolt = 10.0;
constexpr double columnsPerVolt = 142.85714285714286; ///< From 0 V, in steps of 7 mV.
} // namespace triodeTableFormat
