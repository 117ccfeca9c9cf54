#include "tools/TriodeTables.h"

#include "dsp/distortion/circuits/CircuitContext.h"
#include "dsp/distortion/circuits/TriodeTableFormat.h"
#include "library/folders/SafeFiles.h"

namespace
{
// A common-cathode stage, in volts, ohms and farads.
constexpr double supplyVoltage = 343.45;
constexpr double anodeResistor = 100.0e3;
constexpr double cathodeResistor = 2.7e3;
constexpr double cathodeCapacitor = 22.0e-6;
constexpr double gridStopper = 68.0e3;
constexpr double conductingGrid = 2.0e3;

/** Koren's model of a 12AX7. Both voltages are measured from the cathode. */
double anodeCurrent (double grid, double anode)
{
    constexpr double mu = 100.0, ex = 1.4, kg1 = 1060.0, kp = 600.0, kvb = 300.0;

    const auto e1 = anode / kp * std::log1p (std::exp (kp * (1.0 / mu + grid / std::sqrt (kvb + anode * anode))));
    return e1 > 0.0 ? 2.0 * std::pow (e1, ex) / kg1 : 0.0;
}

/** Newton's method for the anode voltage at which the valve takes the current that its resistor gives. */
double solveAnode (double gridToCathode, double cathode, double anode)
{
    constexpr int maxIterations = 50;
    constexpr double probe = 1.0e-4, tolerance = 1.0e-6;

    const auto error = [&] (double voltage)
    { return voltage + anodeResistor * anodeCurrent (gridToCathode, voltage - cathode) - supplyVoltage; };

    for (int i = 0; i < maxIterations; ++i)
    {
        const auto here = error (anode);

        if (std::abs (here) < tolerance)
            break;

        anode -= here * probe / (error (anode + probe) - here);
    }

    return anode;
}

struct Voltages
{
    double anode, cathode;
};

/** The stage one sample on. */
Voltages step (double input, double cathode, double anodeGuess)
{
    const auto gridCurrent = std::max (input - cathode, 0.0) / (gridStopper + conductingGrid);
    const auto anode = solveAnode (input - gridCurrent * gridStopper - cathode, cathode, anodeGuess);
    const auto charging = (supplyVoltage - anode) / anodeResistor + gridCurrent - cathode / cathodeResistor;
    return { anode, cathode + charging / (cathodeCapacitor * circuitRate) };
}
} // namespace

bool writeTriodeTables (const juce::File& modelsFolder)
{
    using namespace triodeTableFormat;

    juce::MemoryOutputStream anodes (numPoints * sizeof (float)), cathodes (numPoints * sizeof (float));

    // Each point is solved from the one above it. In the first row the valve is cut off.
    std::vector<double> anodeAbove (pointsPerSide, supplyVoltage);

    for (size_t row = 0; row < pointsPerSide; ++row)
    {
        for (size_t column = 0; column < pointsPerSide; ++column)
        {
            const auto next = step (lowestGridVoltage + static_cast<double> (row) / rowsPerVolt,
                                    static_cast<double> (column) / columnsPerVolt, anodeAbove[column]);
            anodeAbove[column] = next.anode;
            anodes.writeFloat (static_cast<float> (next.anode));
            cathodes.writeFloat (static_cast<float> (next.cathode));
        }
    }

    return omb::replaceFile (modelsFolder.getChildFile (anodeFileName), anodes.getMemoryBlock())
           && omb::replaceFile (modelsFolder.getChildFile (cathodeFileName), cathodes.getMemoryBlock());
}
