/*
 * Works out one gain per sample from the sampler and the synth and applies it to both. process()
 * computes the gains first, since both calls of renderPath() read them, and each path then blends
 * its own dry signal back in. The gain computer, ramps and meters carry their state from chunk to
 * chunk.
 */
#include "dsp/dynamics/Compressor.h"

#include "dsp/dynamics/DryWet.h"

namespace
{
// Half of the remaining way: towards -12 dB the reduction goes -6, -9, -10.5.
constexpr double attackPerSample = 0.5;
constexpr float inputMeterDecay = 0.01f;
constexpr float reductionMeterDecay = 0.1f;
} // namespace

OMB_Compressor::OMB_Compressor()
    : OMB_Module_DSP ({ .typeId = ModuleType::compressor,
                        .name = "Compressor",
                        .numInputs = 4,
                        .numOutputs = 3,
                        .numParameters = 13 })
{
    // Gives the look-ahead its ring, whose length must not be 0 when process() runs.
    reset();
}

void OMB_Compressor::reset()
{
    gainComputer.reset (sampleRate);
    samplerPosition.reset();
    synthPosition.reset();
    inputMeter.reset();
    gainReductionMeter.reset();
}

void OMB_Compressor::process (int numSamples)
{
    const auto& sampler = mixInput (In::sampler, numSamples);
    const auto& synth = mixInput (In::synth, numSamples);

    inputMeter.follow (omb::rmsLevel (sampler, numSamples) + omb::rmsLevel (synth, numSamples), inputMeterDecay);

    computeGains (sampler.getReadPointer (0), synth.getReadPointer (0), numSamples);
    renderPath (sampler.getReadPointer (0), Out::sampler, samplerPosition, Slot::samplerDryWet, numSamples);
    renderPath (synth.getReadPointer (0), Out::synth, synthPosition, Slot::synthDryWet, numSamples);
}

void OMB_Compressor::computeGains (const float* sampler, const float* synth, int numSamples) noexcept
{
    ChunkSamples detector, reductions;

    // The gains act on both paths in either case, so here the synth ducks under the sampler.
    if (real (Slot::sidechainOn) != 0.0f)
        std::copy_n (sampler, numSamples, detector.begin());
    else
        juce::FloatVectorOperations::add (detector.data(), sampler, synth, numSamples);

    // A ratio of 4 makes the slope -0.75, so a level 8 dB above the threshold asks for -6 dB.
    gainComputer.computeReductions (detector.data(), reductions.data(), numSamples,
                                    { .thresholdDecibels = real (Slot::threshold),
                                      .slope = 1.0f / real (Slot::ratio) - 1.0f,
                                      .attack = attackPerSample,
                                      .releaseSeconds = real (Slot::release) / 1000.0 });
    gainComputer.applyLookAhead (reductions.data(), numSamples);
    gainReductionMeter.follow (reductions[0], reductionMeterDecay);

    // Added after the meter has read, so the display shows the reduction without the output gain.
    juce::FloatVectorOperations::add (gains.data(), reductions.data(), real (Slot::outGain), numSamples);
    omb::decibelsToGains (gains.data(), numSamples);
}

void OMB_Compressor::renderPath (const float* input, Out port, GainRamp& position, Slot dryWet, int numSamples) noexcept
{
    // Switching off glides to dry through the same ramp as the knob, while the gains go on being
    // computed.
    const auto target = real (Slot::on) != 0.0f ? normalised (dryWet) : 0.0f;
    auto* samples = writeOutput (port);

    juce::FloatVectorOperations::multiply (samples, input, gains.data(), numSamples);
    mixDryWet (samples, input, position.fill (target, numSamples), numSamples);
}

float OMB_Compressor::getDisplayValue (DisplayId id) const
{
    switch (id)
    {
        case DisplayId::compressorReduction: return gainReductionMeter.get();
        case DisplayId::compressorInput: return juce::Decibels::gainToDecibels (inputMeter.get());
        default: return 0.0f;
    }
}
