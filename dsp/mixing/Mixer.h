#pragma once

#include "core/graph/Module.h"
#include "dsp/common/ButterworthFilter.h"
#include "dsp/common/GainRamp.h"

/** Gives each of the three sources its level, its envelope and its on switch. They leave it still apart, since the
    effects treat them differently. Audio thread, except where a member says otherwise.
*/
class OMB_Mixer final : public OMB_Module_DSP
{
public:
    /** Ports 4 to 6 are spare. */
    enum class In
    {
        sampler = 0,
        synth = 1,
        dovix = 2,
        ampEnvelope = 3,
        samplerRight = 7, ///< Not used: the sampler's path is mono.
        delayedAmpEnvelope = 8,
        samplerEnvelope = 9
    };

    /** Port 7 is spare. */
    enum class Out
    {
        sampler = 0,
        synth = 1,
        dovix = 2,
        samplerBeforeEnvelope = 3,
        synthBeforeSwitch = 4,
        dovixBeforeSwitch = 5,
        silent = 6
    };

    enum class Slot
    {
        samplerLevel = 0,
        synthLevel = 1,
        dovixLevel = 2,
        outputLevel = 3, ///< Has no effect.
        samplerOn = 4,
        synthOn = 5,
        dovixOn = 6,
        bypassSamplerEnvelope = 7 ///< Has no effect: see useSamplerEnvelope.
    };

    OMB_Mixer();

    void process (int numSamples) override;
    void processIdle (int numSamples) override;
    void reset() override;
    float getDisplayValue (DisplayId) const override;

    /** Shapes the sampler by its own envelope instead of the amplitude envelope. Any thread. */
    omb::Relaxed<bool> useSamplerEnvelope;

    /** Whether the synth was switched off or turned right down in the last chunk. */
    bool oscillatorSilent = false;

private:
    static constexpr float smoothing = 0.008f;

    struct Channel
    {
        Slot levelSlot, switchSlot;
        Out port;
        GainRamp levelGain { smoothing }, switchGain { smoothing };
        omb::Meter meter {};
    };

    void prepareModule() override { reset(); }

    float getTargetLevel (const Channel&) const noexcept;
    const float* rampLevel (Channel&, int numSamples) noexcept;
    void meterAndSwitch (Channel&, const float* samples, int numSamples) noexcept;

    void processSampler (int numSamples) noexcept;
    void processSynth (const float* envelope, int numSamples) noexcept;
    void processDovix (const float* envelope, int numSamples) noexcept;

    Channel sampler { Slot::samplerLevel, Slot::samplerOn, Out::sampler };
    Channel synth { Slot::synthLevel, Slot::synthOn, Out::synth };
    Channel dovix { Slot::dovixLevel, Slot::dovixOn, Out::dovix };
    FilterCoefficients<2> dovixLowPass;
    DirectForm<2> dovixLowPassState;
};
