#pragma once

#include "core/graph/Module.h"
#include "dsp/oscillators/PhaseResetRule.h"
#include "dsp/oscillators/ScopeBuffer.h"
#include "dsp/oscillators/SineRecurrence.h"
#include "dsp/oscillators/SyncState.h"
#include "dsp/oscillators/Waveforms.h"

/** The synth's main oscillator: a sine, triangle, saw or square under a pitch envelope. Audio thread. */
class OMB_AnalogOscillator final : public OMB_Module_DSP, public PhaseResetRule
{
public:
    enum class In
    {
        pitchEnvelope = 0,
        pitch = 1,
        gate = 2
    };

    enum class Out
    {
        signal = 0,
        copy = 1
    };

    /** Presets store the slots vol, bypass, subOn, subLevel and glide, but they have no effect. */
    enum class Slot
    {
        pitch = 0,
        octave = 1,
        vol = 2,
        waveType = 3,
        bypass = 4,
        subOn = 5,
        subLevel = 6,
        glide = 7,
        phaseResetOn = 8
    };

    enum class Wave
    {
        sine = 0,
        triangle = 1,
        saw = 2,
        square = 3
    };

    OMB_AnalogOscillator();

    void process (int numSamples) override;

    /** Only the sine starts afresh; the other waveforms carry on from where they were. */
    void reset() override;

    const SyncState& getSyncState() const noexcept { return sync; }
    const ScopeBuffer& getScopeBuffer() const noexcept { return scopeBuffer; }

private:
    struct Chunk;

    float getBaseFrequency (float pitch) const noexcept;
    Wave getWave() const noexcept;
    void renderSine (const Chunk&) noexcept;

    template <typename Waveform>
    void render (Waveform&, const Chunk&) noexcept;

    SineRecurrence sine;
    TriangleWave triangle;
    SawWave saw;
    SquareWave square;

    SyncState sync;
    ScopeBuffer scopeBuffer;
};
