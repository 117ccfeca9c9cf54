#pragma once

#include "dsp/common/DirectForm.h"

/** The passive bass, middle and treble network of a valve amplifier, as analysed by Yeh and Smith, at the circuit's
    rate. Both channels pass through the same knobs, each with a state of its own.
*/
class ToneStack
{
public:
    using State = DirectForm<3>;

    /** The knobs run from 0 to 1. Costs nothing while they stand still. */
    void updateCoefficients (double bass, double mid, double treble) noexcept;

    double processSample (State& state, double x) const noexcept
    {
        return makeUpGain * state.processSample (coefficients, x);
    }

private:
    static constexpr double makeUpGain = 2.0;

    std::array<double, 3> knobs { -1.0, -1.0, -1.0 };
    FilterCoefficients<3> coefficients;
};
