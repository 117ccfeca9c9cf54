#pragma once

#include "core/graph/Module.h"

/** Tracks the phase of a sine that follows the keyboard, and leaves its outputs silent. The voice has none.
    Audio thread.
*/
class OMB_SineOscillator final : public OMB_Module_DSP
{
public:
    enum class In
    {
        pitch = 0,
        unused = 1
    };

    enum class Slot
    {
        frequency = 0, ///< As a share of middle C.
        unused = 1
    };

    OMB_SineOscillator() : OMB_Module_DSP ({ ModuleType::sineOscillator, "SineOscillator", 2, 2, 2 }) {}

    void process (int numSamples) override;

    /** In radians. */
    float getPhase() const noexcept { return phase; }

private:
    float phase = 0.0f;
};
