#pragma once

#include "core/graph/Module.h"
#include "dsp/common/GainRamp.h"

/** Writes the voice to the host at the master level and the note's velocity, and keeps the master meters.
    Audio thread, except where a member says otherwise.
*/
class OMB_Output final : public OMB_Module_DSP
{
public:
    enum class In
    {
        left = 0,
        right = 1
    };

    enum class Slot
    {
        level = 0
    };

    OMB_Output();

    /** A mono host gets the left input. One with more than two channels is left as it is. */
    void renderToHost (OMB_AudioBuffer& host, int numSamples) override;

    void processIdle (int numSamples) override;

    /** The level fades in afterwards. The meters keep falling from where they are. */
    void reset() override;

    float getDisplayValue (DisplayId) const override;

    /** Set at each note-on. */
    omb::Relaxed<float> velocityGain;

    /** The largest magnitude since any thread last set it to 0. */
    omb::Relaxed<float> peakHold;

private:
    struct Meters
    {
        void follow (float rmsLevel, float peakLevel) noexcept;

        omb::Meter rms, peak;
    };

    void measure (Meters&, const OMB_AudioBuffer& host, int channel, int numSamples) noexcept;

    GainRamp levelRamp;
    Meters left, right;
};
