/*
 * Plays notes on the one voice and renders it. Note events go to the keyboard follower; render
 * then asks whether the gate or an envelope is still active and either runs the synth modules into
 * the host buffer or idles everything and clears it. A release asked for by another thread waits
 * in an atomic until the audio thread's next note event or chunk. The sounding flag remembers the
 * last chunk, so start and stop are announced only when it changes.
 */
#include "core/engine/LevelManager.h"

#include "core/engine/Wiring.h"
#include "dsp/control/ADSR.h"
#include "dsp/control/KeyboardFollow.h"
#include "dsp/dynamics/Limiter.h"
#include "dsp/mixing/Mixer.h"
#include "dsp/oscillators/AnalogOscillator.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "dsp/sampler/Sampler.h"

// These look-ups need finished modules, so both levels must stay declared ahead of the references.
OMB_LevelManager_Veldo::OMB_LevelManager_Veldo()
    : keyboardFollow (getModule<OMB_KeyboardFollow> (OMB_ModuleId::keyboardFollow)),
      ampEnvelope (getModule<OMB_ADSR> (OMB_ModuleId::adsr2)),
      samplerEnvelope (getModule<OMB_ADSR> (OMB_ModuleId::adsr5)),
      sampler (getModule<OMB_Sampler> (OMB_ModuleId::sampler))
{
    // The cables laid next need these connections to exist.
    connectionManager.createConnection();
    connectModules (connectionManager);
    linkModules();
}

// What the modules know of each other besides their cables.
void OMB_LevelManager_Veldo::linkModules()
{
    auto& oscillator = getModule<OMB_AnalogOscillator> (OMB_ModuleId::analogOscillator);
    auto& dovix = getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);

    getModule<OMB_Limiter> (OMB_ModuleId::limiter2).widenerEnabled = false;

    samplerEnvelope.samplerEnvelopeMode = true;
    // The starting choice; setBypassBlueEnvelopeSampler can change it later.
    sampler.setEnvelopeSource (samplerEnvelope);
    oscillator.zeroResetSource = dovix.zeroResetSource = &samplerEnvelope;

    dovix.analogOscillator = &oscillator;
    dovix.synthChannelSilent = &getModule<OMB_Mixer> (OMB_ModuleId::mixer).oscillatorSilent;
    // Capturing this is sound because the engine owns the module that keeps the function.
    dovix.glideSource = [this] { return keyboardFollow.getGlideSnapshot(); };
}

OMB_Module_DSP& OMB_LevelManager_Veldo::getModule (OMB_ModuleId id)
{
    const auto& descriptor = describeModule (id);
    return getGroup (descriptor.level).getModule (descriptor.moduleIndex);
}

void OMB_LevelManager_Veldo::setModuleParameter (LevelId level, [[maybe_unused]] int group, int moduleIndex, int slot,
                                                 float real, float normalised)
{
    jassert (group == 0);
    getGroup (level).setModuleParameter (moduleIndex, slot, real, normalised);
}

void OMB_LevelManager_Veldo::prepare (float sampleRate, int maxBlockSize)
{
    // Covers every slot, including the first envelope, which the groups leave out when they
    // process.
    for (const auto id : allModuleIds)
        getModule (id).prepare (sampleRate, maxBlockSize);

    resetModules();
}

void OMB_LevelManager_Veldo::setSampleRate (float sampleRate)
{
    for (const auto id : allModuleIds)
        getModule (id).setSampleRate (sampleRate);

    resetModules();
}

void OMB_LevelManager_Veldo::resetModules()
{
    for (const auto id : allModuleIds)
        getModule (id).reset();
}

void OMB_LevelManager_Veldo::noteOn (int, int note, float, int sampleOffset)
{
    // Done before the note is struck, or a release requested earlier would let go of the new note
    // too.
    releaseNotesIfRequested();
    lastNote = note;
    synthLevel.active = true;
    keyboardFollow.noteOn (note, sampleOffset);
}

void OMB_LevelManager_Veldo::noteOff (int, int note, float, int sampleOffset)
{
    releaseNotesIfRequested();
    keyboardFollow.noteOff (note, sampleOffset);
}

void OMB_LevelManager_Veldo::pitchBend (int, int value)
{
    // Maps 0 to -1, 8192 to 0 and 16383 to just under 1.
    keyboardFollow.bendValue = static_cast<float> (value / 8192.0 - 1.0);
}

void OMB_LevelManager_Veldo::releaseNotesIfRequested()
{
    // A plain read spares the usual chunk the costlier exchange. The exchange then takes the
    // request and clears it in one step, so one that arrives afterwards is kept for the next call.
    // Of two that arrive before it, the later replaces the earlier.
    if (releaseRequested == PendingRelease::none)
        return;

    if (const auto request = releaseRequested.exchange (PendingRelease::none); request != PendingRelease::none)
    {
        using Order = OMB_KeyboardFollow::ReleaseOrder;
        keyboardFollow.releaseAllNotes (request == PendingRelease::oldestFirst ? Order::oldestFirst
                                                                               : Order::newestFirst);
        lastNote = noNote;
    }
}

void OMB_LevelManager_Veldo::setFruityLoopsMode (bool on)
{
    // In this order, no note that was struck under the old numbering can escape the release. The held notes are let
    // go from the newest back, as their own note-offs would have.
    fruityLoopsMode = on;
    releaseRequested = PendingRelease::newestFirst;
}

void OMB_LevelManager_Veldo::setBypassBlueEnvelopeSampler (bool on)
{
    // The sampler and the mixer are switched together, so that both go by the same choice of
    // envelope.
    sampler.setEnvelopeSource (on ? samplerEnvelope : ampEnvelope);
    getModule<OMB_Mixer> (OMB_ModuleId::mixer).useSamplerEnvelope = on;
}

float OMB_LevelManager_Veldo::getSamplerPlayPosition() const
{
    return sounding ? sampler.getPlayPosition() : 0.0f;
}

bool OMB_LevelManager_Veldo::isVoiceActive()
{
    // The envelopes keep the voice rendering after the last key is up, until their releases have
    // run out.
    return keyboardFollow.isGateActive() || ampEnvelope.isRunning()
           || getModule<OMB_ADSR> (OMB_ModuleId::adsr4).isRunning()
           || getModule<OMB_ADSR> (OMB_ModuleId::adsr3).isRunning();
}

void OMB_LevelManager_Veldo::render (OMB_AudioBuffer& host)
{
    jassert (host.getNumSamples() > 0 && host.getNumSamples() <= maxChunkSize);
    // Comes before the activity check, so that a gate closed by the release already counts for
    // this chunk.
    releaseNotesIfRequested();

    if (isVoiceActive())
        renderVoice (host);
    else
        renderSilence (host);
}

void OMB_LevelManager_Veldo::renderVoice (OMB_AudioBuffer& host)
{
    // Read once before the modules run, so both oscillators get the state at the start of the
    // chunk even though processing may end the envelope.
    const auto envelopeRunning = ampEnvelope.isRunning();
    getModule<OMB_AnalogOscillator> (OMB_ModuleId::analogOscillator).envelopeRunning = envelopeRunning;
    getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator).envelopeRunning = envelopeRunning;

    if (synthLevel.active)
        synthLevel.group.process (host.getNumSamples());

    // The output module is called directly; the output level's group is processed only when idle.
    getModule (OMB_ModuleId::output).renderToHost (host, host.getNumSamples());

    if (! sounding)
    {
        // Set before the message goes out, so a listener that asks at once finds the new state.
        // After a release of all notes and no new one, the note sent is -1.
        sounding = true;
        postMessage (OMB_Message (MessageType::soundStarted, lastNote), PostMode::synchronous);
    }
}

void OMB_LevelManager_Veldo::renderSilence (OMB_AudioBuffer& host)
{
    // Both groups idle on every silent chunk, even before the first note.
    synthLevel.group.processIdle (host.getNumSamples());
    outLevel.group.processIdle (host.getNumSamples());
    host.clear();

    if (sounding)
    {
        // Only the first silent chunk after sound stops the sampler and announces the end.
        sounding = false;
        sampler.stopPlaying();
        postMessage (OMB_Message (MessageType::soundStopped), PostMode::synchronous);
    }
}
