#pragma once

#include "core/graph/Module.h"
#include "dsp/common/ControlSignals.h"
#include "dsp/control/Glide.h"
#include "dsp/control/HeldNotes.h"

/** The voice's control source: turns notes and pitch bend into gate, pitch and trigger signals. The newest held note
    plays. Audio thread, except where a member says otherwise.
*/
class OMB_KeyboardFollow final : public OMB_Module_DSP
{
public:
    enum class Out
    {
        gate = 0,
        pitch = 1,
        unused = 2,
        delayedTrigger = 3, ///< The sampler's gate, whose start lags by the trigger delay.
        note = 4
    };

    enum class Slot
    {
        velocityLevel = 0, ///< Has no effect.
        glide = 1,
        curve = 2,
        legatoOn = 3,
        triggerDelayTime = 4,
        retriggerMode = 5,
        globalTune = 6,
        bpm = 7,
        bend = 8
    };

    OMB_KeyboardFollow();

    /** The offsets count from the start of the next chunk. A note-off while no note is held changes nothing. */
    void noteOn (int midiNote, int sampleOffset) noexcept;
    void noteOff (int midiNote, int sampleOffset) noexcept;

    enum class ReleaseOrder
    {
        /** Keeps the pitch of the note that was playing through the release. */
        oldestFirst,
        /** Goes back through the held notes, as their own note-offs would. */
        newestFirst
    };

    /** Releases every held note at the start of the next chunk. */
    void releaseAllNotes (ReleaseOrder = ReleaseOrder::oldestFirst) noexcept;

    void process (int numSamples) override;

    /** Keeps the held notes and the gate. */
    void reset() override;

    /** The glide at the first sample of the last chunk. */
    GlideSnapshot getGlideSnapshot() const noexcept { return chunkStartGlide; }

    /** Whether the gate is held, or about to open or close. Any thread. */
    bool isGateActive() const noexcept { return releasePending || gateHeld || startPending; }

    /** What the editor shows. Any thread. */
    bool isGateHeld() const noexcept { return gateHeld; }
    int getCurrentNote() const noexcept { return note; }
    float getGlideTime() const noexcept { return normalised (Slot::glide); }
    float getGlideProgress() const noexcept { return glideShape; }

    omb::Relaxed<float> bendValue;  ///< The pitch wheel, from -1 to 1.
    omb::Relaxed<bool> useOwnTempo; ///< Times the glide by the bpm parameter, where no host gives a tempo.

private:
    bool isLegato() const noexcept { return static_cast<int> (real (Slot::legatoOn)) != 0; }
    bool shouldRetrigger() const noexcept;
    float getGlideStep() const noexcept;

    void glideTo (int midiNote) noexcept;
    void retrigger (int sampleOffset) noexcept;
    void scheduleStart (int gateOffset, float triggerOffset) noexcept;
    void scheduleRelease (int sampleOffset) noexcept;

    Gate nextGate() noexcept;
    Gate nextTrigger() noexcept;
    void writeGates (int numSamples) noexcept;
    void writePitch (int numSamples) noexcept;

    HeldNotes heldNotes;
    omb::Relaxed<int> note;

    omb::Relaxed<bool> gateHeld, startPending, releasePending;
    int startOffset = 0, releaseOffset = 0; ///< Samples to go, while pending.

    bool delayedTriggerPending = false;
    int triggerCounter = 0, triggerTarget = 0;

    PitchGlide glide;
    GlideSnapshot chunkStartGlide;
    omb::Relaxed<float> glideShape;
    float smoothedBend = 0.0f;
    float currentPitch = 0.0f; ///< Of the last sample, with bend but without tuning.
};
