#pragma once

#include "core/graph/Module.h"
#include "dsp/common/Levels.h"
#include "dsp/sampler/SampleSlot.h"
#include "dsp/sampler/StretchVoice.h"

class OMB_ADSR;

/** Plays the first channel of the loaded sample at the note's pitch: either straight through a region with its
    fades and its loop, or stretched, cycle by cycle.

    Samples and parameters may be set while a note plays. They take effect at the next chunk.
*/
class OMB_Sampler : public OMB_Module_DSP
{
public:
    enum class In
    {
        pitch,
        trigger,
        unused
    };

    /** Both carry the same signal. */
    enum class Out
    {
        left,
        right
    };

    enum class Slot
    {
        loopOn,
        pitch,
        vol,
        start,
        end,
        loopStart,
        loopEnd,
        attack,
        decay,
        keyFollow,
        useDetectedPitch,
        sustainMode,
        loopCrossfade,
        snapOn,
        loopDirection,
        bypass,
        retriggerCrossfade,
        stretchOn,
        stretchLength,
        stretchSplit
    };

    OMB_Sampler();

    /** Any thread but the audio thread. A new sample ends the note that is playing. */
    void setSample (std::shared_ptr<OMB_Sample>);
    std::shared_ptr<OMB_Sample> getSample() const { return slot.get(); }

    /** Any thread. Neither waits nor frees: the sample is let go of when another is set. */
    void clearSample() noexcept { slot.clear(); }
    bool hasSample() const noexcept { return ! slot.isEmpty(); }

    /** The envelope whose level the tail of a retriggered note starts from. Any thread. */
    void setEnvelopeSource (const OMB_ADSR& envelope) noexcept { envelopeSource = &envelope; }

    /** Audio thread. */
    void stopPlaying() noexcept { playing = false; }

    /** As a share of the sample's length; 0 without a sample. Any thread. */
    float getPlayPosition() const noexcept { return hasSample() ? shownPosition.get() : 0.0f; }

    void setParameter (Index, float real, float normalised) override;
    void process (int numSamples) override;
    void reset() override;
    float getDisplayValue (DisplayId) const override { return meter.get(); }

    /** Reads every sample as if it had the host's rate, as old projects were tuned. Any thread. */
    omb::Relaxed<bool> legacySampleRate;

private:
    /** The points of the region and the loop, in frames. */
    struct PlayGeometry
    {
        float start = 0.0f, end = 0.0f, lastPosition = 0.0f;
        float attackLength = 0.0f, decayStart = 0.0f;
        bool instantAttack = false;
        bool looping = false;
        float loopStart = 0.0f, loopEnd = 0.0f;
    };

    /** What turns the pitch input into steps during one chunk. */
    struct Tuning
    {
        bool followsKeys = false;
        float fineTune = 0.0f; ///< Semitones.
        double rootFrequency = 0.0;
        double unitFrequency = 0.0; ///< The pitch of one frame per output sample.
        double rateRatio = 1.0;
    };

    /** Counts down the output samples of a short crossfade. */
    struct Countdown
    {
        void start (double seconds, float rate) noexcept;
        bool isRunning() const noexcept { return count > 0; }

        /** Falls from 1 towards 0. */
        float next() noexcept { return static_cast<float> (count--) / static_cast<float> (length); }

        int count = 0, length = 1;
    };

    void takeUpSample() noexcept;
    void chooseAnalysis() noexcept;
    void updatePlayGeometry() noexcept;
    void updateTuning() noexcept;
    void updateSteps (float pitchInput) noexcept;

    void render (const float* pitch, const float* triggers, float* out, int numSamples) noexcept;
    void trigger() noexcept;
    void carryTailOver() noexcept;
    void fadeOutVoice (double seconds, float level) noexcept;
    void endNote() noexcept;

    float renderFrame() noexcept;
    float readLinear() noexcept;
    void advance() noexcept;
    float computeEnvelope (float frame) noexcept;
    void startVoice() noexcept;
    float readStretched() noexcept;
    float mixFadingStretchVoice (float frame) noexcept;

    SampleSlot slot;
    omb::Relaxed<const OMB_ADSR*> envelopeSource;
    std::atomic<bool> parametersChanged { true };
    omb::Relaxed<float> shownPosition;
    omb::Meter meter;

    const OMB_Sample* sample = nullptr;
    SamplePatch audio;
    PlayGeometry geometry;
    Tuning tuning;
    StretchVoice::Steps steps;

    bool playing = false;
    double position = 0.0, lastStep = 0.0;
    float regionStart = 0.0f; ///< Where this note began.
    bool inAttack = false;
    float gain = 0.0f, lastEnvelopeTarget = 0.0f;

    bool stretchMode = false;
    const omb::CycleAnalysis* analysis = nullptr;
    StretchVoice voice, fadingVoice;
    StretchVoice::Steps fadingSteps;
    float fadeGain = 0.0f;
    Countdown fadeOut; ///< Of the fading voice.
    Countdown fadeIn;  ///< Of the linear reader, when stretch mode is left.
    Countdown blend;   ///< From the linear reader into the voice.
    double blendPosition = 0.0, blendStep = 0.0;
};
