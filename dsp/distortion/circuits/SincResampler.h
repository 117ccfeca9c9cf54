#pragma once

#include "dsp/distortion/circuits/CircuitRing.h"

/** Converts one signal from one rate to another with a Kaiser-windowed sinc. It delays the signal by six samples of
    the lower rate.
*/
class SincResampler
{
public:
    /** The first one of the process computes the kernel that all share. */
    SincResampler();

    /** Consumes count samples and pushes those that fall among them; returns how many that were.
        The ratio is the new rate over the old.
    */
    int resample (CircuitRing& from, CircuitRing& to, int count, double ratio) noexcept;

private:
    class Kernel;

    const Kernel& kernel;
    double time = 0.0; ///< Of the next output, in input samples after the ring's read position.
};
