#pragma once

#include "core/graph/Module.h"
#include "dsp/common/Levels.h"

/** Scales two channels by the slowly followed level of a third. The voice runs one, but does not cable it.
    Audio thread.
*/
class OMB_Sidechain final : public OMB_Module_DSP
{
public:
    enum class In
    {
        left = 0,
        right = 1,
        control = 2
    };

    enum class Out
    {
        left = 0,
        right = 1
    };

    /** Only on has an effect. */
    enum class Slot
    {
        amount = 0,
        response = 1,
        on = 2
    };

    OMB_Sidechain() : OMB_Module_DSP ({ ModuleType::sidechain, "Sidechain", 3, 2, 3 }) {}

    void process (int numSamples) override;
    void reset() override { envelope.reset(); }
    float getDisplayValue (DisplayId) const override { return envelope.get(); }

private:
    omb::Meter envelope;
};
