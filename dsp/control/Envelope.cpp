/*
 * Works out segment coefficients from times, and puts an envelope back to idle.
 */
#include "dsp/control/Envelope.h"

#include <cmath>

double Envelope::coefficientFor (float seconds, float sampleRate) noexcept
{
    constexpr double shortestSeconds = 0.0001;

    const auto numSamples = std::max<double> (seconds, shortestSeconds) * sampleRate;
    // For a rise, the distance to the target shrinks from 1.02 to 0.02, 51-fold, over numSamples.
    return std::exp (-std::log ((1.0 + overshoot) / overshoot) / numSamples);
}

void Envelope::reset (float sustain) noexcept
{
    stage = Stage::idle;
    value = 0.0f;
    smoothedSustain = sustain;
}
