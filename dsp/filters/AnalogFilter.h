#pragma once

#include "core/graph/Module.h"
#include "dsp/common/RecentInput.h"
#include "dsp/filters/Ladder.h"

#include <array>

/** The voice's resonant filter: one ladder for the sampler's path and one for the synth's, each with its own dry/wet
    control. The cutoff follows an envelope and the key. Audio thread, apart from the parameters and the meter.

    While both channels are fully dry the ladder is not heard, and if it forgets quickly enough it rests as it does
    while the voice is silent: its coefficient glides on and nothing else moves. It keeps its last 100 ms of input,
    and when it is needed again it first runs over them from silence, which brings it back to where it would have
    been.
*/
class OMB_AnalogFilter final : public OMB_Module_DSP
{
public:
    enum class In
    {
        left = 0,
        right = 1,
        spare = 2,     ///< Cabled, but not read.
        cutoffMod = 3, ///< In pitch units.
        keyPitch = 4,
        envelope = 5,           ///< Multiplies the outputs.
        ampEnvelopeAux = 6,     ///< Cabled, but not read.
        samplerEnvelopeAux = 7, ///< Cabled, but not read.
    };

    enum class Out
    {
        left = 0,
        right = 1,
        spare = 2 ///< Always silent.
    };

    enum class Slot
    {
        cutoff = 0,
        resonance = 1,
        type = 2,
        keyFollow = 3,
        bypassCh0 = 4, ///< Only stored, as are the other two bypasses.
        bypassCh1 = 5,
        dryWetCh0 = 6,
        dryWetCh1 = 7,
        bypassSamplerEnv = 8
    };

    OMB_AnalogFilter();

    void reset() override;
    void process (int numSamples) override;
    void processIdle (int numSamples) override;

    /** The RMS level of the left input, whatever the id. */
    float getDisplayValue (DisplayId) const override { return inputLevel; }

private:
    struct Channel
    {
        const In input;
        const Out output;
        const Slot dryWetSlot;

        float dryWet = 0.0f;
    };

    void prepareModule() override;

    float limitCutoff (float hertz) const noexcept;
    float getModulatedCutoff (int numSamples) noexcept;
    double getUnmodulatedCoefficient() const noexcept;
    double glideCoefficient (double target, int numSteps) noexcept;
    Ladder::Settings getSettings (float cutoff) const noexcept;
    void runLadder (float cutoff, int numSamples) noexcept;
    void rest (float cutoff, int numSamples) noexcept;
    void keep (int numSamples) noexcept;
    void catchUp (float cutoff) noexcept;
    void mixChannel (Channel&, bool isHeard, int numSamples) noexcept;

    std::array<Channel, 2> channels { { { In::left, Out::left, Slot::dryWetCh0 },
                                        { In::right, Out::right, Slot::dryWetCh1 } } };

    Ladder ladder;

    /** One for both channels: it glides through the left channel's chunk, and on through the right's. */
    double cutoffCoefficient = 0.0;

    omb::Relaxed<float> inputLevel;

    RecentInput<std::array<float, 2>> recentInput;
    bool isResting = false;
};
