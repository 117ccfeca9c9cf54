/*
 * Multiplies the inputs by a ramped gain straight into the host's buffer, then measures what was
 * written there. The measured RMS and peak feed a pair of meters per side, and the largest peak is
 * held apart from them. While idle, the meters are led towards zero instead.
 */
#include "dsp/mixing/Output.h"

namespace
{
constexpr float levelSmoothing = 0.001f;

// Per chunk.
constexpr float rmsDecay = 0.0006f;
constexpr float peakDecay = 0.0009f;
} // namespace

OMB_Output::OMB_Output() : OMB_Module_DSP ({ ModuleType::output, "Output", 2, 0, 1 }), levelRamp (levelSmoothing)
{
    reset();
}

void OMB_Output::reset()
{
    levelRamp.reset();
    peakHold = 0.0f;
    velocityGain = 1.0f;
}

void OMB_Output::renderToHost (OMB_AudioBuffer& host, int numSamples)
{
    // Velocity is part of the ramp's target, so a new note's gain is smoothed like a change of
    // level. The ramp is filled before the channel check and so advances even when nothing is
    // written.
    const auto* gains = levelRamp.fill (omb::decibelsToGain (real (Slot::level)) * velocityGain, numSamples);
    const auto numChannels = host.getNumChannels();

    if (numChannels != 1 && numChannels != 2)
        return;

    // The channel index doubles as the input port: 0 is left and 1 is right.
    for (int channel = 0; channel < numChannels; ++channel)
        juce::FloatVectorOperations::multiply (host.getWritePointer (channel), readInput (channel, numSamples), gains,
                                               numSamples);

    measure (left, host, 0, numSamples);
    // With one channel the index is 0, so both sides show the same signal; with two it is 1.
    measure (right, host, numChannels - 1, numSamples);
}

void OMB_Output::measure (Meters& meters, const OMB_AudioBuffer& host, int channel, int numSamples) noexcept
{
    const auto peak = host.getMagnitude (channel, 0, numSamples);
    meters.follow (omb::rmsLevel (host.getReadPointer (channel), numSamples), peak);

    // Writing the old peak back could undo a reset that the editor makes at this moment.
    if (peak > peakHold)
        peakHold = peak;
}

void OMB_Output::processIdle (int)
{
    // The held peak is left alone here.
    left.follow (0.0f, 0.0f);
    right.follow (0.0f, 0.0f);
}

void OMB_Output::Meters::follow (float rmsLevel, float peakLevel) noexcept
{
    rms.follow (rmsLevel, rmsDecay);
    peak.follow (peakLevel, peakDecay);
}

float OMB_Output::getDisplayValue (DisplayId id) const
{
    switch (id)
    {
        case DisplayId::rmsLeft: return left.rms.get();
        case DisplayId::rmsRight: return right.rms.get();
        case DisplayId::peakLeft: return left.peak.get();
        case DisplayId::peakRight: return right.peak.get();
        case DisplayId::heldPeak: return peakHold;
        default: return 0.0f;
    }
}
