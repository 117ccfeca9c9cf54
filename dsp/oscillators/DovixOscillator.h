#pragma once

#include "core/graph/Module.h"
#include "dsp/common/GainRamp.h"
#include "dsp/oscillators/DovixFade.h"
#include "dsp/oscillators/DovixPitch.h"
#include "dsp/oscillators/DovixRenderers.h"
#include "dsp/oscillators/PhaseResetRule.h"

#include <functional>

class OMB_AnalogOscillator;

/** The sub oscillator: a sine and its first three overtones, either three octaves below the note or, with wrap on,
    folded into one low octave. Audio thread, except where a member says otherwise.
*/
class OMB_DovixOscillator final : public OMB_Module_DSP, public PhaseResetRule
{
public:
    enum class In
    {
        pitch = 0,
        unused = 1,
        note = 2,
        gate = 3
    };

    /** The single partials are negated and at full level. */
    enum class Out
    {
        mix = 0,
        partial1 = 1,
        partial2 = 2,
        partial4 = 3
    };

    enum class Slot
    {
        vol = 0, ///< Has no effect: the mixer sets the volume.
        wrapOn = 1,
        subLevel = 2,
        overtonesLevel = 3,
        intensity = 4,
        phaseResetOn = 5 ///< For the classic renderer only.
    };

    /** The values of mode. Any other plays a low C without a glide. */
    static constexpr int lowCMode = 0, plainCMode = 1;

    using Glide = GlideSnapshot;

    OMB_DovixOscillator();

    void process (int numSamples) override;

    /** Keeps the phases. */
    void reset() override;

    // The options. Any thread.
    omb::Relaxed<int> mode;           ///< How a C is played with wrap on.
    omb::Relaxed<bool> glideOn;       ///< Glides into the low C.
    omb::Relaxed<bool> dovix2Enabled; ///< The three below apply to Dovix II only.
    omb::Relaxed<bool> lockToSynth;
    omb::Relaxed<bool> optimisePhase;
    omb::Relaxed<bool> aboveC3; ///< Keeps playing from note 60 up with wrap on.

    /** The pitch class that was last played, from 0 to 11. Any thread may read it. */
    omb::Relaxed<int> noteClass;

    // Set before audio runs. Without them Dovix II neither locks nor glides across the fold.
    const OMB_AnalogOscillator* analogOscillator = nullptr;
    const bool* synthChannelSilent = nullptr;
    std::function<Glide()> glideSource;

private:
    struct Input;

    void processClassic (const Input&) noexcept;
    void processDovix2 (const Input&) noexcept;

    LowC getLowC (int pitchClass) const noexcept;
    float getClassicFrequency (const Input&) const noexcept;
    float getDovix2Frequency (const Input&, bool mute) noexcept;

    void beginPlaying (const Input&, bool usesDovix2) noexcept;
    DovixChunk makeChunk (const Input&, float frequency) noexcept;

    bool wantsLock() const noexcept;
    LockInfo computeLock (double frequency, int numSamples) const noexcept;
    bool resynchronise (const LockInfo&, int numSamples) noexcept;
    Dovix2Renderer::Alignment getAlignment() const noexcept { return { lockToSynth, optimisePhase }; }

    PerPartial<GainRamp> levelSmoothers;
    ClassicDovixRenderer classic;
    Dovix2Renderer dovix2;
    DovixGlide glide;
    DovixFade fade;

    std::int64_t sampleCounter = 0;
    float lastFrequency = 0.0f;
    bool gliding = false;
    bool previousDovix2Enabled = false;
};
