/*
 * Renders the sample one output sample at a time. process first takes up a changed sample; render
 * then chooses the analysis before it updates the geometry, because that choice settles the
 * stretch mode on which the geometry depends. Within the chunk, a trigger restarts the position,
 * and a playing note is read by the linear reader or, in stretch mode from the first cycle on, by
 * the stretch voice. Both readers share the position and the gain, and both mix in an outgoing
 * voice while it fades.
 */
#include "dsp/sampler/Sampler.h"

#include "core/common/Notes.h"
#include "dsp/common/ControlSignals.h"
#include "dsp/control/ADSR.h"
#include "library/samples/Sample.h"

#include <numbers>

namespace
{
constexpr float gainSmoothing = 0.01f;
constexpr float meterDecay = 0.008f;

constexpr double retriggerFadeSeconds = 0.02; ///< The stretch voice of the last note under the new one.
constexpr double leaveStretchSeconds = 0.03;
constexpr double enterStretchSeconds = 0.002;

constexpr int minLoopEnd = 10; ///< Frames.

double semitonesToRatio (float semitones) noexcept
{
    return std::pow (1.0594631, static_cast<double> (semitones));
}

int whole (float frames) noexcept
{
    return static_cast<int> (frames);
}
} // namespace

void OMB_Sampler::Countdown::start (double seconds, float rate) noexcept
{
    // At least one sample, so that next does not divide by 0. At 48 kHz, 0.02 s gives 960 samples.
    count = length = std::max (1, static_cast<int> (seconds * rate));
}

OMB_Sampler::OMB_Sampler() : OMB_Module_DSP ({ ModuleType::sampler, "Sampler", 3, 2, 20 })
{
    reset();
}

void OMB_Sampler::setSample (std::shared_ptr<OMB_Sample> newSample)
{
    slot.set (std::move (newSample));
    shownPosition = 0.0f;
}

void OMB_Sampler::setParameter (Index index, float realValue, float normalisedValue)
{
    // Read positions are made of these values, so even NaN must end up between 0 and 1.
    OMB_Module_DSP::setParameter (index, realValue, std::min (std::max (0.0f, normalisedValue), 1.0f));
    // Raised after the value has been passed on, so that render does not clear the flag before the
    // new value is there.
    parametersChanged = true;
}

void OMB_Sampler::reset()
{
    playing = false;
    position = 0.0;
    regionStart = 0.0f;
    voice.active = false;
    fadeOut = {};
    shownPosition = 0.0f;
    // The geometry depends on the sample's length, and setAudio drops the loop patch, so both have
    // to be worked out again after a new sample.
    parametersChanged = true;
}

void OMB_Sampler::process (int numSamples)
{
    const auto* pitch = readInput (In::pitch, numSamples);
    const auto* triggers = readInput (In::trigger, numSamples);

    // Once the change is taken, another set may free the earlier sample, so the pointers into it
    // are replaced before anything reads them.
    if (slot.takeChange())
        takeUpSample();

    if (sample != nullptr && ! sample->hasAudio())
    {
        clearOutputs();
        return;
    }

    if (sample != nullptr)
    {
        auto* out = writeOutput (Out::left);
        render (pitch, triggers, out, numSamples);
        std::copy_n (out, numSamples, writeOutput (Out::right));
    }
    else
    {
        clearOutputs();
    }

    meter.follow (omb::rmsLevel (output (Out::left), numSamples), meterDecay);
}

// ---- Once for each chunk

void OMB_Sampler::takeUpSample() noexcept
{
    sample = slot.getTaken();
    analysis = nullptr;
    gain = 0.0f;
    reset();

    if (sample != nullptr && sample->hasAudio())
        audio.setAudio (sample->audio.getReadPointer (0), sample->audio.getNumSamples());
}

void OMB_Sampler::chooseAnalysis() noexcept
{
    analysis = sample->getCycleAnalysis (stretchSplitShift (normalised (Slot::stretchSplit))).get();
    const auto wasStretching = stretchMode;
    stretchMode = real (Slot::stretchOn) > 0.5f && analysis != nullptr && analysis->valid;

    // The region and the looping flag depend on the mode, so the geometry must follow it.
    if (stretchMode != wasStretching)
        parametersChanged = true;

    if (stretchMode || ! voice.active)
        return;

    // Stretch mode has ended under a sounding voice. A copy of the voice fades out while the
    // linear reader fades in from the same position.
    if (playing)
    {
        fadeOutVoice (leaveStretchSeconds, gain);
        fadeIn.start (leaveStretchSeconds, sampleRate);
    }

    voice.active = false;
}

void OMB_Sampler::updatePlayGeometry() noexcept
{
    const auto length = static_cast<float> (sample->numSamples);
    const auto start = stretchMode ? 0.0f : normalised (Slot::start);
    const auto end = stretchMode ? 1.0f : normalised (Slot::end);
    const auto attack = normalised (Slot::attack);
    const auto loopStart = length * normalised (Slot::loopStart);
    const auto loopEnd = length * normalised (Slot::loopEnd);

    auto& g = geometry;
    g.start = length * start;
    g.end = length * end;
    // One frame short of the region's end, because the linear reader also needs the frame after
    // its position.
    g.lastPosition = static_cast<float> (audio.getNumFrames()) * end - 1.0f;

    g.attackLength = (g.end - g.start) * attack;
    g.instantAttack = attack <= 0.0001f;
    // The decay setting is a share of what follows the attack, and 1 means no fade. A region from
    // 0 to 1000 with an attack of 0.1 and a decay of 0.5 starts to fade at 1000 - 1000 * 0.9 * 0.5
    // = 550.
    g.decayStart = g.end - (g.end - g.start) * (1.0f - attack) * (1.0f - normalised (Slot::decay));

    const auto isLoopOn = real (Slot::loopOn) != 0.0f;
    g.looping = isLoopOn && ! stretchMode;
    // The loop starts no earlier than the region and ends no later, except that its end does not
    // fall below minLoopEnd.
    g.loopStart = static_cast<float> (std::max (whole (loopStart), whole (g.start)));
    g.loopEnd = static_cast<float> (std::max (std::min (whole (loopEnd), whole (g.end)), minLoopEnd));

    // A loop from 1000 to 3000 with a crossfade of 0.25 asks for 500 frames. If the end lies
    // before the start, the length is negative and setLoopPatch makes it 0.
    const auto seamLength = whole (std::trunc (loopEnd - loopStart) * normalised (Slot::loopCrossfade));
    audio.removeStartPatch();
    audio.setLoopPatch (isLoopOn ? seamLength : 0, whole (loopStart), whole (loopEnd));
}

void OMB_Sampler::updateTuning() noexcept
{
    tuning.followsKeys = real (Slot::keyFollow) != 0.0f;
    tuning.fineTune = 2.0f * normalised (Slot::pitch) - 1.0f;
    tuning.rootFrequency = sample->getRootFrequency();
    tuning.rateRatio = legacySampleRate ? 1.0 : sample->sampleRate / sampleRate;

    // Without key follow, choosing another root note is what transposes the sample.
    const auto reference = tuning.followsKeys ? tuning.rootFrequency : midiNoteToFrequency (sample->getRecordedNote());
    // A 44.1 kHz sample in an 88.2 kHz host has a ratio of 0.5. With a reference of 440 Hz the
    // unit is 880 Hz, so playing 440 Hz steps by half a frame.
    tuning.unitFrequency = reference / tuning.rateRatio;

    const auto exponent = stretchLengthExponent (normalised (Slot::stretchLength));
    // An exponent of 0 keeps the recorded tempo. At 1 the factor is 2, so the step halves and the
    // body lasts twice as long.
    steps.body = tuning.rateRatio / stretchTempoFactor (exponent);
    steps.hold = exponent == stretchHoldExponent;
}

// ---- Once for each sample

void OMB_Sampler::render (const float* pitch, const float* triggers, float* out, int numSamples) noexcept
{
    chooseAnalysis();

    // The plain read spares most chunks the exchange. The flag is cleared before the parameters
    // are read, so a change that arrives meanwhile causes another update.
    if (parametersChanged && parametersChanged.exchange (false))
        updatePlayGeometry();

    updateTuning();
    // Empty at first, so the first playing sample of a chunk works out its steps with the new
    // tuning. After that, only a changed pitch does.
    std::optional<float> steppedPitch;

    for (int i = 0; i < numSamples; ++i)
    {
        if (toGate (triggers[i]) == Gate::start)
            trigger();

        if (playing && steppedPitch != pitch[i])
            updateSteps (steppedPitch.emplace (pitch[i]));

        out[i] = renderFrame();
    }

    shownPosition = static_cast<float> (std::min (position / sample->numSamples, 1.0));
}

void OMB_Sampler::updateSteps (float pitchInput) noexcept
{
    constexpr double middleC = 261.62, lowestFrequency = 10.0;

    // Longer than any sample. Whatever a file says of its rate, no position becomes infinite.
    constexpr double largestStep = 1.0e9;

    const auto frequency = tuning.followsKeys
                               ? middleC * semitonesToRatio (semitonesPerPitchUnit * pitchInput + tuning.fineTune)
                               : tuning.rootFrequency * semitonesToRatio (tuning.fineTune);

    // The order of the arguments matters: std::max and std::min return the first one when the
    // other is NaN, so a NaN frequency becomes the lowest and a NaN quotient the largest step.
    steps.pitch = std::min (largestStep, std::max (lowestFrequency, frequency) / tuning.unitFrequency);

    // The attack speeds up only by the square root of the pitch ratio: an octave up, it runs about
    // 1.41 times as fast as recorded.
    if (stretchMode)
        steps.attack = std::sqrt (std::max (steps.pitch / tuning.rateRatio, 0.001)) * tuning.rateRatio;
}

void OMB_Sampler::trigger() noexcept
{
    // Otherwise the tail of an earlier note would sound again when this trigger writes no new one.
    audio.removeStartPatch();

    // Has to come before the resets below, since it reads the old position and the old voice.
    if (playing)
        carryTailOver();

    position = regionStart = geometry.start;
    voice.active = false;
    fadeIn = blend = {};
    inAttack = true;
    playing = true;
}

void OMB_Sampler::carryTailOver() noexcept
{
    const auto* envelope = envelopeSource.get();
    const auto level = envelope != nullptr ? envelope->noteStartLevel : 1.0f;

    if (voice.active)
    {
        fadeOutVoice (retriggerFadeSeconds, level);
    }
    else if (real (Slot::retriggerCrossfade) != 0.0f)
    {
        const auto tailFrame = static_cast<int> (position);
        // With 1000 frames and the note at 700, the tail gets 1000 - 700 - 256 = 44 frames. Within
        // 256 frames of the end, the length is not positive and no tail is laid.
        const auto length = sample->numSamples - tailFrame - SamplePatch::maxTailLength;
        audio.setStartPatch (whole (geometry.start), tailFrame, length, level);
    }
}

void OMB_Sampler::fadeOutVoice (double seconds, float level) noexcept
{
    // A copy, so that voice can be stopped or started again while the old sound fades.
    fadingVoice = voice;
    fadeGain = level;
    fadeOut.start (seconds, sampleRate);
}

void OMB_Sampler::endNote() noexcept
{
    position = static_cast<float> (sample->numSamples) * normalised (Slot::start);
    playing = false;
    voice.active = false;
}

float OMB_Sampler::renderFrame() noexcept
{
    if (! playing)
    {
        gain = omb::approach (gain, lastEnvelopeTarget, gainSmoothing);
        return 0.0f;
    }

    // Before the first cycle there is nothing for the voice to repeat, so the linear reader plays
    // that stretch.
    if (stretchMode && ! voice.active && position >= analysis->cyclePositions.front())
        startVoice();

    return voice.active ? readStretched() : readLinear();
}

// ---- The linear reader

float OMB_Sampler::readLinear() noexcept
{
    // Once passed, the tail has to go, or a loop that returns to the region's start would play it
    // again.
    if (position >= regionStart + static_cast<float> (audio.getStartPatchLength()))
        audio.removeStartPatch();

    if (position >= audio.getNumFrames() - 1)
    {
        playing = false;
        return 0.0f;
    }

    lastEnvelopeTarget = computeEnvelope (static_cast<float> (static_cast<int> (position)));
    gain = omb::approach (gain, lastEnvelopeTarget, gainSmoothing);
    auto frame = audio.readLinear (position) * gain;

    if (fadeIn.isRunning())
        frame *= 1.0f - fadeIn.next();

    advance();
    return mixFadingStretchVoice (frame);
}

void OMB_Sampler::advance() noexcept
{
    constexpr int maxWraps = 2;

    // In stretch mode, what comes before the first cycle keeps its recorded pitch.
    lastStep = stretchMode ? tuning.rateRatio : steps.pitch;
    position += lastStep;

    // Subtracting the loop's length keeps the fraction: in a loop from 100 to 200, 203.5 becomes
    // 103.5. A step longer than the loop may still lie beyond its end after two wraps.
    for (int wraps = 0; geometry.looping && wraps < maxWraps && position >= geometry.loopEnd; ++wraps)
        position = position - geometry.loopEnd + geometry.loopStart;

    // A loop may end where the region does. With both at 1000, lastPosition is 999, and a position
    // of 999.5 must go on to the wrap instead of ending the note.
    const auto isInLoop = geometry.looping && position < geometry.loopEnd;

    if (position >= geometry.lastPosition && ! isInLoop)
        endNote();
}

float OMB_Sampler::computeEnvelope (float frame) noexcept
{
    constexpr float silence = 1.0e-6f;
    const auto& g = geometry;
    const auto wasInAttack = std::exchange (inAttack, ! stretchMode && frame < g.start + g.attackLength);

    if (stretchMode || (g.instantAttack && wasInAttack && inAttack))
        gain = 1.0f;

    auto level = 1.0f;

    if (inAttack)
        level = (frame - g.start) / g.attackLength;
    else if (! stretchMode && frame >= g.decayStart)
        level = (g.end - frame) / std::max (1.0f, g.end - g.decayStart);

    // A whole frame can lie just before a fractional region start, which makes the attack level
    // negative. This comparison turns that, and NaN, into 0.
    return level >= silence ? std::min (level, 1.0f) : 0.0f;
}

// ---- The stretch voice

void OMB_Sampler::startVoice() noexcept
{
    voice.start (*analysis, position);
    // The linear reader's path goes on from here at its last step, so that readStretched has both
    // sounds to blend.
    blendPosition = position;
    blendStep = lastStep;
    blend.start (enterStretchSeconds, sampleRate);
}

float OMB_Sampler::readStretched() noexcept
{
    auto frame = voice.render (*analysis, audio, steps).value_or (0.0f);

    if (blend.isRunning())
    {
        // The countdown falls from 1, so the share rises from 0 along a half cosine and passes 0.5
        // midway.
        const auto share = 0.5f - 0.5f * std::cos ((1.0f - blend.next()) * std::numbers::pi_v<float>);
        frame = audio.readHermite (blendPosition) * (1.0f - share) + frame * share;
        blendPosition = std::min<double> (blendPosition + blendStep, audio.getNumFrames());
    }

    fadingSteps = steps;
    // The voice moves the position while it is active. Copying it back lets the linear reader
    // carry on from there when stretch mode is left.
    position = voice.position;
    gain = 1.0f;
    inAttack = false;

    if (! voice.active || position >= audio.getNumFrames() - 1)
        endNote();

    return mixFadingStretchVoice (frame);
}

float OMB_Sampler::mixFadingStretchVoice (float frame) noexcept
{
    if (! fadeOut.isRunning())
        return frame;

    // A fading voice can run out of cycles before its countdown ends; the fade then stops early.
    if (const auto fading = fadingVoice.render (*analysis, audio, fadingSteps))
        return frame + *fading * fadeOut.next() * fadeGain;

    fadeOut = {};
    return frame;
}
