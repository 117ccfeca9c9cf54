#pragma once

#include "dsp/oscillators/SyncState.h"
#include "dsp/oscillators/Tuning.h"

#include <algorithm>
#include <utility>

/** Where the dovix's phase should be during one chunk to stay in step with an oscillator whole octaves away. */
struct LockInfo
{
    /** The phase step for a sample of the chunk: the free step, nudged towards the target. In radians. */
    double correctStep (double freeStep, double currentPhase, int sample) noexcept
    {
        if (! correcting)
            return freeStep;

        auto error = currentPhase - (phase + sample * increment);

        // The target moves by whole periods to the phase, so that the samples which follow need no division.
        if (std::abs (error) >= period / 2.0)
        {
            const auto wrapped = wrapError (error);
            phase += std::exchange (error, wrapped) - wrapped;
        }

        const auto limit = maxCorrection * freeStep;
        return freeStep + std::clamp (error * (-freeStep / omb::twoPi), -limit, limit);
    }

    /** Brings a difference of phases within half a period of 0. */
    double wrapError (double) const noexcept;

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
