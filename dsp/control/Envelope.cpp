#include "dsp/control/Envelope.h"

#include "dsp/common/Levels.h"

#include <cmath>

namespace
{
/** Each segment aims this far beyond its end, so that it arrives in a finite time. */
constexpr double overshoot = 0.02f;

constexpr double shortestSeconds = 0.0001;
constexpr double smoothing = 0.002;
constexpr float highestStart = 0.9999f;
constexpr float silenceThreshold = 0.00001f;
} // namespace

double Envelope::coefficientFor (float seconds, float sampleRate) noexcept
{
    const auto numSamples = std::max<double> (seconds, shortestSeconds) * sampleRate;
    return std::exp (-std::log ((1.0 + overshoot) / overshoot) / numSamples);
}

float Envelope::smooth (float current, float target) noexcept
{
    return static_cast<float> (omb::approach<double> (current, target, smoothing));
}

void Envelope::reset (float sustain) noexcept
{
    stage = Stage::idle;
    value = 0.0f;
    smoothedSustain = sustain;
}

float Envelope::advance (Gate gate, const Shape& shape) noexcept
{
    smoothedSustain = smooth (smoothedSustain, shape.sustain);

    switch (gate)
    {
        case Gate::start: start (shape); break;
        case Gate::held: hold (shape); break;
        case Gate::release: stage = Stage::release; break;
        case Gate::off: fall (shape); break;
    }

    return value;
}

void Envelope::start (const Shape& shape) noexcept
{
    stage = Stage::attack;

    if (shape.startsFromZero || value < 0.0f)
        value = 0.0f;
    else if (value >= 1.0f)
        value = highestStart;
}

void Envelope::hold (const Shape& shape) noexcept
{
    if (stage == Stage::attack)
    {
        moveTowards (1.0 + overshoot, shape.attack);

        if (value >= 1.0f)
        {
            value = 1.0f;
            stage = Stage::decay;
        }
    }
    else if (stage == Stage::decay)
    {
        moveTowards (smoothedSustain - overshoot, shape.decay);

        if (value <= shape.sustain)
        {
            smoothedSustain = shape.sustain;
            stage = Stage::sustain;
        }
    }
    else if (stage == Stage::sustain)
    {
        value = smoothedSustain;
    }
}

void Envelope::fall (const Shape& shape) noexcept
{
    moveTowards (-overshoot, shape.release);

    if (value < silenceThreshold)
    {
        value = 0.0f;
        stage = Stage::finished;
    }
}

void Envelope::moveTowards (double target, double coefficient) noexcept
{
    value = static_cast<float> (coefficient * value + (1.0 - coefficient) * target);
}
