#pragma once

#include "dsp/oscillators/SyncState.h"
#include "dsp/oscillators/Tuning.h"

/** Where the dovix's phase should be during one chunk to stay in step with an oscillator whole octaves away. */
struct LockInfo
{
    /** The phase step for a sample of the chunk: the free step, nudged towards the target. In radians. */
    double correctStep (double freeStep, double currentPhase, int sample) const noexcept;

    bool valid = false;
    bool correcting = false;    ///< False while the pitch envelope holds the oscillator too far off to follow.
    double phase = 0.0;         ///< The target at the first sample.
    double increment = 0.0;     ///< Of the target, per sample.
    double period = omb::twoPi; ///< Phases this far apart are equally good.
    double maxCorrection = 0.0; ///< As a share of the frequency.
};

/** Locks a fundamental in Hz to an oscillator whose published phase lies samplesAhead into the chunk. The result is
    valid only if the two are close to a whole number of octaves apart.
*/
LockInfo lockToOscillator (const SyncState&, double frequency, int samplesAhead, double inverseSampleRate) noexcept;
