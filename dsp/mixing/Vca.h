#pragma once

#include "core/graph/Module.h"

/** Multiplies two channels by a control signal. The voice runs one, but does not cable it. Audio thread. */
class OMB_Vca final : public OMB_Module_DSP
{
public:
    enum class In
    {
        control = 0,
        left = 1,
        right = 2
    };

    enum class Out
    {
        left = 0,
        right = 1
    };

    enum class Slot
    {
        level = 0 ///< Has no effect.
    };

    OMB_Vca() : OMB_Module_DSP ({ ModuleType::vca, "Vca", 3, 2, 1 }) {}

    void process (int numSamples) override;
    void reset() override { clearOutputs(); }

    /** The RMS of each output in the chunk before the last. */
    float getDisplayValue (DisplayId) const override;

private:
    void amplify (In, Out, const float* control, int numSamples) noexcept;

    omb::Relaxed<float> leftLevel, rightLevel;
};
