#include "dsp/dynamics/GainComputer.h"

#include <juce_audio_basics/juce_audio_basics.h>

void GainComputer::reset (float newSampleRate)
{
    sampleRate = newSampleRate;
    lookAhead.prepare (lookAheadSeconds, newSampleRate);

    if (! std::isfinite (gainReduction))
        gainReduction = 0.0f;
}

void GainComputer::computeReductions (const float* detector, float* reductions, int numSamples,
                                      const Settings& settings) noexcept
{
    const auto release = 1.0 - std::exp (-1.0 / (settings.releaseSeconds * sampleRate));

    for (int i = 0; i < numSamples; ++i)
    {
        const auto over = juce::Decibels::gainToDecibels (std::abs (detector[i])) - settings.thresholdDecibels;
        const auto distance = (over > 0.0f ? over * settings.slope : 0.0f) - gainReduction;

        gainReduction = static_cast<float> (gainReduction + distance * (distance < 0.0f ? settings.attack : release));
        reductions[i] = gainReduction;
    }
}

void GainComputer::applyLookAhead (float* reductions, int numSamples) noexcept
{
    lookAhead.pushSamples (reductions, numSamples);
    lookAhead.process();
    lookAhead.readSamples (reductions, numSamples);
}
