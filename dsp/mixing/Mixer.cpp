/*
 * Scales the sampler, synth and dovix signals by their levels, shapes them by an envelope, and
 * writes each to its own port through a switch gain. process reads the amplitude envelope once and
 * hands it to the synth and dovix paths, while the sampler path picks its own. Each path runs the
 * same course: rampLevel, a loop over the samples, then meterAndSwitch. The dovix path also runs
 * through a low pass, whose state is carried from chunk to chunk.
 */
#include "dsp/mixing/Mixer.h"

#include <cmath>

namespace
{
/** About -59 dB, so that the bottom of a fader is silence. */
constexpr float silentGain = 0.0011f;

/** 280 Hz times the short pi of the tuning that presets were made with. */
constexpr double dovixCutoffRadians = 879.6452;

// Per chunk.
constexpr float meterDecay = 0.001f;
constexpr float idleMeterDecay = 0.009f;

// Replaces only NaN; an infinity passes through unchanged.
float zeroIfNaN (float sample) noexcept
{
    return std::isnan (sample) ? 0.0f : sample;
}
} // namespace

OMB_Mixer::OMB_Mixer() : OMB_Module_DSP ({ ModuleType::mixer, "Mixer", 10, 8, 8 })
{
    reset();
}

void OMB_Mixer::reset()
{
    clearOutputs();
    // The design takes the tangent of pi times cutoff over sample rate: at 48000 Hz, 879.6452 /
    // 48000 gives about 0.0183. A new rate therefore needs a new design, which prepareModule gets
    // by calling reset.
    dovixLowPass =
        ButterworthFilter::design (ButterworthFilter::Type::lowPass, std::tan (dovixCutoffRadians * inverseSampleRate));
    dovixLowPassState = {};

    for (auto* channel : { &sampler, &synth, &dovix })
    {
        channel->levelGain.reset (omb::decibelsToGain (real (channel->levelSlot)));
        channel->switchGain.reset (real (channel->switchSlot));
        channel->meter.reset();
    }
}

void OMB_Mixer::process (int numSamples)
{
    // Judged by the slot values and not by the ramps, so it can turn true while the synth is still
    // fading out.
    oscillatorSilent = real (synth.switchSlot) == 0.0f || getTargetLevel (synth) == 0.0f;

    const auto* envelope = readInput (In::ampEnvelope, numSamples);
    processSampler (numSamples);
    processSynth (envelope, numSamples);
    processDovix (envelope, numSamples);
}

void OMB_Mixer::processSampler (int numSamples) noexcept
{
    const auto* input = readInput (In::sampler, numSamples);
    // The flag is read once per chunk, so a change of envelope takes effect at a chunk boundary.
    const auto* envelope = readInput (useSamplerEnvelope ? In::samplerEnvelope : In::delayedAmpEnvelope, numSamples);
    const auto* level = rampLevel (sampler, numSamples);
    auto* levelled = writeOutput (Out::samplerBeforeEnvelope);
    auto* shaped = writeOutput (Out::sampler);

    for (int i = 0; i < numSamples; ++i)
    {
        // Cleaned before either port is written, so a NaN in the input reaches neither of them.
        levelled[i] = zeroIfNaN (level[i] * input[i]);
        shaped[i] = levelled[i] * envelope[i];
    }

    meterAndSwitch (sampler, shaped, numSamples);
}

void OMB_Mixer::processSynth (const float* envelope, int numSamples) noexcept
{
    const auto* input = readInput (In::synth, numSamples);
    const auto* level = rampLevel (synth, numSamples);
    auto* shaped = writeOutput (Out::synthBeforeSwitch);

    for (int i = 0; i < numSamples; ++i)
        shaped[i] = envelope[i] * zeroIfNaN (level[i] * input[i]);

    meterAndSwitch (synth, shaped, numSamples);
}

void OMB_Mixer::processDovix (const float* envelope, int numSamples) noexcept
{
    const auto* input = readInput (In::dovix, numSamples);
    const auto* level = rampLevel (dovix, numSamples);
    auto* filtered = writeOutput (Out::dovixBeforeSwitch);

    // The loop works on a local copy. Without the store after it, the next chunk would filter on
    // from an outdated state.
    auto state = dovixLowPassState;

    for (int i = 0; i < numSamples; ++i)
        filtered[i] = static_cast<float> (state.processSample (dovixLowPass, envelope[i] * level[i] * input[i]));

    dovixLowPassState = state;
    meterAndSwitch (dovix, filtered, numSamples);
}

float OMB_Mixer::getTargetLevel (const Channel& channel) const noexcept
{
    // At -60 dB the gain is 0.001 and becomes 0; at -59 dB it is about 0.00112 and passes.
    const auto gain = omb::decibelsToGain (real (channel.levelSlot));
    return gain > silentGain ? gain : 0.0f;
}

const float* OMB_Mixer::rampLevel (Channel& channel, int numSamples) noexcept
{
    return channel.levelGain.fill (getTargetLevel (channel), numSamples);
}

void OMB_Mixer::meterAndSwitch (Channel& channel, const float* samples, int numSamples) noexcept
{
    // Measured ahead of the switch, so a channel that is switched off still shows its level.
    channel.meter.follow (omb::rmsLevel (samples, numSamples), meterDecay);

    const auto* gains = channel.switchGain.fill (real (channel.switchSlot), numSamples);
    juce::FloatVectorOperations::multiply (writeOutput (channel.port), samples, gains, numSamples);
}

void OMB_Mixer::processIdle (int numSamples)
{
    // Must run before the clear below, or the synth's meter would miss the last chunk in that
    // port.
    for (auto* channel : { &sampler, &synth, &dovix })
        channel->meter.glideTo (omb::rmsLevel (output (channel->port), numSamples), idleMeterDecay);

    // The oscilloscope keeps reading this port.
    output (Out::synth).clear();
}

float OMB_Mixer::getDisplayValue (DisplayId id) const
{
    switch (id)
    {
        case DisplayId::samplerChannel: return sampler.meter.get();
        case DisplayId::synthChannel: return synth.meter.get();
        case DisplayId::dovixChannel: return dovix.meter.get();
        default: return 0.0f;
    }
}
