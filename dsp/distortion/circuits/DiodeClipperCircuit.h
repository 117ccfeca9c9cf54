#pragma once

#include "dsp/distortion/circuits/CircuitChannel.h"
#include "dsp/distortion/circuits/DiodePairSolver.h"
#include "dsp/distortion/circuits/RcFilters.h"

#include <limits>

/** The tone network after the diodes. */
using DiodeToneFilter = DirectForm<3>;

/** One channel of an overdrive whose diodes clip the signal's upper part, which is then added to the clean signal.
    It runs at the circuit's rate.
*/
class DiodeClipperStage
{
public:
    struct Settings
    {
        double driveGain;
        FilterCoefficients<3> tone;
        double mix, dryGain, wetGain;
    };

    double processSample (double x, const Settings&) noexcept;

    /** Both channels at once, each giving what processSample would: their diodes are solved side by side. */
    static std::array<double, 2> processPair (std::array<DiodeClipperStage, 2>&, std::array<double, 2> x,
                                              const Settings&) noexcept;

private:
    static constexpr double inputGain = 1.5;

    /** The signal before the diodes, and the current that it drives through them. */
    struct Feed
    {
        double clean, current;
    };

    Feed feed (double x) noexcept;
    double mixClipped (double x, const Feed&, double clipped, const Settings&) noexcept;

    static constexpr double couplingResistor = 4700.0, couplingCapacitor = 47.0e-9;

    RcHighPass highPass1 { 0.00682 }, highPass2 { 0.01 };
    RcHighPass coupling { couplingResistor * couplingCapacitor };
    DiodePairSolver diode;
    DiodeToneFilter tone;
    CascadedHighPass outputHighPass { 0.032811188811188816, 1.0 };
};

/** The "Over" distortion. Crunch opens its tone control. */
class DiodeClipperCircuit
{
public:
    StereoSample process (StereoSample input, const CircuitContext&) noexcept;

private:
    /** The pots come to rest soon after they are turned, and the tone network's design then stays as it is. */
    class ToneDesign
    {
    public:
        const FilterCoefficients<3>& designFor (double w, double a) noexcept;

    private:
        double w = std::numeric_limits<double>::quiet_NaN(), a = w;
        FilterCoefficients<3> coefficients;
    };

    CircuitPot tonePot, drivePot, mixPot, levelPot;
    ToneDesign tone;
    StereoStages<DiodeClipperStage> stages;
};
