#pragma once

#include "dsp/control/ADSR.h"

/** What an oscillator must know of the envelopes to restart its phase without a click. The engine sets both members;
    once audio runs, only on the audio thread.
*/
struct PhaseResetRule
{
    /** A note start may restart the phase when the voice was silent, or is about to be cut to silence anyway. */
    bool mayRestartPhase() const noexcept
    {
        return ! envelopeRunning || (zeroResetSource != nullptr && zeroResetSource->isZeroResetOn());
    }

    bool envelopeRunning = false; ///< Whether the amplitude envelope was running when the chunk began.
    const OMB_ADSR* zeroResetSource = nullptr;
};
