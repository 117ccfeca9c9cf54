#include "dsp/oscillators/Waveforms.h"

#include "dsp/common/Levels.h"

namespace
{
// A one-pole low-pass takes the edge off each waveform, and a gain brings it close to full scale.
constexpr float edgeSmoothing = 0.6f;
constexpr float triangleSmoothing = 0.92f;
constexpr float sawGain = 1.84f;
constexpr double squareGain = 1.45;
constexpr float triangleGain = 1.95f;

/** A corner of 20 Hz at 44.1 kHz. It does not follow the sample rate. */
constexpr double dcCoefficient = 1.0 - 126.0 / 44100.0;

/** How much the triangle's slope changes at a corner, per cycle. */
constexpr float triangleCorner = 4.0f;

/** Wraps the phase of a waveform made of two halves, and calls announce (offset, direction) for each border that it
    has passed: with -1 in the middle of the cycle, and with +1 at its end.
*/
template <typename Announce>
void passBorders (float& phase, bool& secondHalf, Announce announce) noexcept
{
    while (phase >= (secondHalf ? 1.0f : 0.5f))
    {
        if (secondHalf)
        {
            phase -= 1.0f;
            announce (phase, 1.0f);
        }
        else
        {
            announce (phase - 0.5f, -1.0f);
        }

        secondHalf = ! secondHalf;
    }
}
} // namespace

float SawWave::next (float increment, bool restart) noexcept
{
    if (restart)
        phase = zeroCrossingPhase;

    phase += increment;

    if (phase >= 1.0f)
    {
        phase -= 1.0f;
        ring.addBandLimitedStep (phase, increment, 1.0f);
    }

    smoothed = omb::approach (smoothed, ring.process (0.5f - phase), edgeSmoothing);
    return smoothed * sawGain;
}

float SquareWave::next (float increment, bool restart) noexcept
{
    phase += increment;

    if (restart)
    {
        phase = 0.0f;
        secondHalf = false;
    }

    passBorders (phase, secondHalf,
                 [&] (float offset, float direction) { ring.addBandLimitedStep (offset, increment, direction); });

    smoothed = omb::approach (smoothed, ring.process (secondHalf ? -0.5f : 0.5f), edgeSmoothing);
    return static_cast<float> (blockDc (smoothed) * squareGain);
}

double SquareWave::blockDc (double input) noexcept
{
    dcOutput = dcOutput * dcCoefficient + (input - dcLastInput);
    dcLastInput = input;
    return dcOutput;
}

float TriangleWave::next (float increment, bool restart) noexcept
{
    phase += increment;

    if (restart)
    {
        ring.reset();
        smoothed = 0.0f;
        phase = zeroCrossingPhase;
        secondHalf = false;
    }

    passBorders (phase, secondHalf,
                 [&] (float offset, float direction)
                 { ring.addBandLimitedRamp (offset, increment, direction * triangleCorner); });

    const auto naive = secondHalf ? 0.5f - 2.0f * (phase - 0.5f) : 2.0f * phase - 0.5f;
    smoothed = omb::approach (smoothed, ring.process (naive), triangleSmoothing);
    return smoothed * triangleGain;
}
