#pragma once

#include "core/graph/Module.h"
#include "dsp/common/GainRamp.h"
#include "dsp/dynamics/GainComputer.h"
#include "dsp/dynamics/Widener.h"

/** A look-ahead peak limiter that sums its inputs, makes up what its threshold takes away, and spreads the result
    into a stereo pair. Its 5 ms of latency stay when it is switched off, so the paths around it remain in line. */
class OMB_Limiter final : public OMB_Module_DSP
{
public:
    enum class In
    {
        synth,
        dovix,
        sampler,
        samplerRight ///< Cabled, but not heard: the voice is mono up to here.
    };

    enum class Out
    {
        left,
        right
    };

    enum class Slot
    {
        threshold,
        on,
        width ///< Upside down: 1 is mono.
    };

    OMB_Limiter();

    void process (int numSamples) override;
    void reset() override;
    float getDisplayValue (DisplayId) const override;

    /** When false both outputs carry the mono signal. Set before audio runs. */
    bool widenerEnabled = true;

private:
    void limit (float* dry, float* wet, int numSamples) noexcept;
    void holdReduction (float deepest) noexcept;
    void rest (int numSamples) noexcept;
    int getQuietEnough() const noexcept;

    GainComputer gainComputer;
    omb::Delay audioDelay { GainComputer::lookAheadSeconds };
    float smoothedThreshold = 0.0f;
    Memoised<omb::decibelsToGain> makeUpGain;
    GainRamp activeSmoother;
    Widener widener;
    omb::Relaxed<float> reductionHold;

    /** Silence that has gone in, with nothing to reduce, since the last sound. When there has been enough of it
        that both delay lines hold nothing else, silence that goes in only comes out again. */
    int quietSamples = 0;
};
