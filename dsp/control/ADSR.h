#pragma once

#include "core/graph/Module.h"
#include "dsp/common/Delay.h"
#include "dsp/common/Memoised.h"
#include "dsp/control/Envelope.h"

/** An envelope with a level, and a copy of it that arrives 5 ms later, in step with the sampler's limited signal.
    Audio thread, except where a member says otherwise.
*/
class OMB_ADSR final : public OMB_Module_DSP
{
public:
    enum class In
    {
        gate = 0
    };

    enum class Out
    {
        envelope = 0,
        delayed = 1
    };

    enum class Slot
    {
        attack = 0,
        decay = 1,
        sustain = 2,
        release = 3,
        level = 4,
        zeroReset = 5
    };

    using Stage = Envelope::Stage;

    OMB_ADSR();

    void process (int numSamples) override;
    void reset() override;
    float getDisplayValue (DisplayId) const override;

    /** Whether the last chunk left the envelope in one of its four segments. Any thread. */
    bool isRunning() const noexcept;

    /** Whether every note starts from zero, rather than from where the last one had got to. Any thread. */
    bool isZeroResetOn() const noexcept { return normalised (Slot::zeroReset) != 0.0f; }

    /** Makes the delayed output skip the attack, which leaves a sample its own transient. Any thread. */
    omb::Relaxed<bool> samplerEnvelopeMode;

    /** In sampler envelope mode, the level that the last note start interrupted; otherwise 1. */
    float noteStartLevel = 0.0f;

private:
    void prepareModule() override;
    Envelope::Shape readShape() noexcept;
    bool isAtRest (const float* gates, int numSamples, const Envelope::Shape&, float level) const noexcept;

    template <bool smoothingHasArrived>
    void advance (const float* gates, float* direct, float* delayed, const Envelope::Shape&, float level,
                  int numSamples) noexcept;
    void publishState() noexcept;

    Envelope envelope;
    Memoised<Envelope::coefficientFor> attackCoefficient, decayCoefficient, releaseCoefficient;
    omb::Delay delay;
    float smoothedLevel = 0.0f;
    float lastDelayedInput = 0.0f;

    omb::Relaxed<Stage> state;
    omb::Relaxed<float> lastValue;
};
