#pragma once

#include "core/engine/ConnectionManager.h"
#include "core/engine/Level.h"
#include "core/engine/SampleEngine.h"

class OMB_ADSR;
class OMB_KeyboardFollow;

/** The engine: it owns the module graph of the one voice, plays notes on it and renders it chunk by chunk.

    The interface says which thread may call what.
*/
class OMB_LevelManager_Veldo final : public SampleEngine
{
public:
    OMB_LevelManager_Veldo();

    void noteOn (int channel, int note, float velocity, int sampleOffset) override;
    void noteOff (int channel, int note, float velocity, int sampleOffset) override;
    void pitchBend (int channel, int value) override;
    void allNotesOff() override { releaseRequested = PendingRelease::oldestFirst; }
    void render (OMB_AudioBuffer& host) override;

    void prepare (float sampleRate, int maxBlockSize) override;
    void setSampleRate (float) override;
    void resetModules() override;

    OMB_Module_DSP& getModule (OMB_ModuleId) override;
    using SampleEngine::getModule;
    void setModuleParameter (LevelId, int group, int moduleIndex, int slot, float real, float normalised) override;

    void setVelocityEnabled (bool enabled) override { velocityEnabled = enabled; }
    bool isVelocityEnabled() const override { return velocityEnabled; }
    void setFruityLoopsMode (bool) override;
    bool isFruityLoopsMode() const override { return fruityLoopsMode; }
    void setBypassBlueEnvelopeSampler (bool) override;

    float getSamplerPlayPosition() const override;

    /** Whether the last chunk was rendered rather than idled. Any thread. */
    bool isSounding() const noexcept { return sounding; }

private:
    OMB_ModuleGroup& getGroup (LevelId id) noexcept { return (id == LevelId::synth ? synthLevel : outLevel).group; }
    void linkModules();
    void releaseNotesIfRequested();
    bool isVoiceActive();
    void renderVoice (OMB_AudioBuffer& host);
    void renderSilence (OMB_AudioBuffer& host);

    OMB_Level synthLevel { LevelId::synth }, outLevel { LevelId::out };
    OMB_ConnectionManager connectionManager { *this };

    OMB_KeyboardFollow& keyboardFollow;
    OMB_ADSR& ampEnvelope;
    OMB_ADSR& samplerEnvelope;
    OMB_Sampler& sampler;

    static constexpr int noNote = -1;
    int lastNote = noNote;
    omb::Relaxed<bool> sounding, velocityEnabled, fruityLoopsMode;
    // A release of every held note that the audio thread is to make before its next event or chunk.
    enum class PendingRelease
    {
        none,
        oldestFirst,
        newestFirst
    };

    std::atomic<PendingRelease> releaseRequested { PendingRelease::none };
};
