#pragma once

#include "dsp/distortion/circuits/CircuitChannel.h"
#include "dsp/distortion/circuits/RcFilters.h"
#include "dsp/distortion/circuits/StateSpaceModels.h"

/** The amplifier between the booster and the diodes, whose response the drive pot shapes. */
using DriveEq = DirectForm<2>;

/** The tone control, which blends a low-pass into a high-pass. */
using StateSpaceToneFilter = DirectForm<2>;

/** One channel of a hard distortion: a transistor booster, an amplifier, diodes to ground and a tone control. It runs
    at the circuit's rate.
*/
class StateSpaceStage
{
public:
    struct Settings
    {
        FilterCoefficients<2> driveEq;
        double driveGain;
        FilterCoefficients<2> tone;
        double dryGain, wetGain, levelGain; ///< From the mix and level pots.
    };

    double processSample (double x, const Settings&) noexcept;

    /** Both channels at once, each giving what processSample would. Each section takes one channel and then the
        other, so that the processor can work on one while the other waits for its last result or a table. */
    static std::array<double, 2> processPair (std::array<StateSpaceStage, 2>&, std::array<double, 2> x,
                                              const Settings&) noexcept;

private:
    CascadedHighPass inputHighPass { 0.014399407407407408, 0.047 };
    GridStateModel gridModel;
    DriveEq driveEq;
    CurveStateModel curveModel;
    StateSpaceToneFilter toneFilter;
    CascadedHighPass outputHighPass { 0.038454545454545457, 0.09999999999999999 };
};

/** The "Grunge" distortion. Crunch brightens its tone control. */
class StateSpaceCircuit
{
public:
    StereoSample process (StereoSample input, const CircuitContext&) noexcept;

private:
    CircuitPot tonePot, drivePot, mixPot, levelPot;

    double tonePosition = 0.0, toneTaper = 0.0; ///< The power is only taken anew when the pot has moved.
    StereoStages<StateSpaceStage> stages;
};
