#pragma once

#include "core/graph/Module.h"
#include "dsp/common/GainRamp.h"
#include "dsp/dynamics/GainComputer.h"

/** Applies one gain to the sampler's and the synth's path, each through its own dry/wet control.

    Unlike the limiter it does not delay the audio, so a reduction is complete 5 ms after the peak that caused it and
    the transient gets through.
*/
class OMB_Compressor final : public OMB_Module_DSP
{
public:
    enum class In
    {
        sampler,
        synth,
        sidechain ///< Cabled, but the detector hears the two paths themselves.
    };

    enum class Out
    {
        sampler,
        synth,
        spare ///< Always silent.
    };

    enum class Slot
    {
        sidechainOn, ///< The detector hears the sampler alone.
        threshold,
        knee,
        attack,
        release,
        ratio,
        outGain,
        on,
        dryWet,
        samplerOn,
        synthOn,
        samplerDryWet,
        synthDryWet
    };

    OMB_Compressor();

    void process (int numSamples) override;
    void reset() override;
    float getDisplayValue (DisplayId) const override;

private:
    void computeGains (const float* sampler, const float* synth, int numSamples) noexcept;
    void renderPath (const float* input, Out, GainRamp& position, Slot dryWet, int numSamples) noexcept;

    GainComputer gainComputer;
    ChunkSamples gains {};
    GainRamp samplerPosition, synthPosition;
    omb::Meter inputMeter, gainReductionMeter;
};
