/*
 * Plays a sample as a chain of single cycles whose pitch and tempo are independent. The position
 * moves through the recording at the tempo and selects a cycle and its successor, while the phase
 * moves at the pitch and says which point of both is read. render blends the two shapes at unit
 * amplitude and then applies the blended amplitude. When holding, the position swings back and
 * forth between the loop's boundaries instead of running to the end.
 */
#include "dsp/sampler/StretchVoice.h"

#include <juce_core/juce_core.h>

namespace
{
using omb::CycleAnalysis;

constexpr int shortestExponent = -3, longestExponent = 3;

/** Stands in for a level of 0 under a fraction bar. */
constexpr float tinyLevel = 1.0e-6f;

template <typename Value>
Value crossfade (Value from, Value to, Value progress) noexcept
{
    return from * (1 - progress) + to * progress;
}

double lengthOf (const CycleAnalysis& analysis, int cycle) noexcept
{
    return analysis.cyclePositions[cycle + 1] - analysis.cyclePositions[cycle];
}

float amplitudeOf (const CycleAnalysis& analysis, int cycle) noexcept
{
    return std::max (tinyLevel, analysis.cycleAmplitudes[cycle]);
}

/** One point of a cycle at unit amplitude, tilted so that the cycle ends where it began and can be repeated. */
float readCycle (const CycleAnalysis& analysis, const SamplePatch& audio, int cycle, double phase) noexcept
{
    const auto value = audio.readHermite (analysis.cyclePositions[cycle] + lengthOf (analysis, cycle) * phase);
    // With boundary values of 0.1 and 0.3 the drift is 0.2. Taking off 0.1 halfway and 0.2 at the
    // end brings the cycle back to 0.1.
    const auto drift = analysis.leftAtBoundary[cycle + 1] - analysis.leftAtBoundary[cycle];
    return (value - drift * static_cast<float> (phase)) / amplitudeOf (analysis, cycle);
}

double fractionOf (double value) noexcept
{
    return value - std::floor (value);
}
} // namespace

int stretchLengthExponent (float normalisedLength) noexcept
{
    return shortestExponent + juce::roundToInt (normalisedLength * (stretchHoldExponent - shortestExponent));
}

double stretchTempoFactor (int exponent) noexcept
{
    constexpr double holdFactor = 4.0;

    // An exponent of 1 gives 2, and -3 gives an eighth. Holding has a fixed factor, which sets how
    // fast the position swings.
    return exponent >= stretchHoldExponent ? holdFactor
                                           : std::ldexp (1.0, std::clamp (exponent, shortestExponent, longestExponent));
}

int stretchSplitShift (float normalisedSplit) noexcept
{
    return juce::roundToInt ((normalisedSplit - 0.5f) * (2 * CycleAnalysis::maxShift));
}

void StretchVoice::start (const CycleAnalysis& analysis, double startPosition) noexcept
{
    if (analysis.getNumCycles() < 1)
        return;

    active = true;
    position = std::max (analysis.cyclePositions.front(), startPosition);
    direction = 1;
    cycle = 0;
    findCycle (analysis);
    phase = fractionOf ((position - analysis.cyclePositions[cycle]) / lengthOf (analysis, cycle));
}

std::optional<float> StretchVoice::render (const CycleAnalysis& analysis, const SamplePatch& audio,
                                           const Steps& steps) noexcept
{
    const auto boundaries = analysis.cyclePositions;
    const auto loopFirst = analysis.loopFirstCycle, loopLast = analysis.loopLastCycle;
    const auto isHolding = steps.hold && analysis.valid && loopFirst >= 0 && loopFirst < loopLast;

    // Without a hold the direction must be forward again, or a voice caught on its way back would
    // run towards the sample's start.
    if (isHolding)
        bounce (boundaries[loopFirst], boundaries[loopLast]);
    else
        direction = 1;

    if (analysis.getNumCycles() < 1 || position >= boundaries.back())
    {
        active = false;
        return {};
    }

    findCycle (analysis);
    const auto next = std::min (cycle + 1, analysis.getNumCycles() - 1);
    const auto progress = std::clamp ((position - boundaries[cycle]) / lengthOf (analysis, cycle), 0.0, 1.0);
    const auto blend = [share = static_cast<float> (progress)] (float from, float to)
    { return crossfade (from, to, share); };

    auto gain = blend (amplitudeOf (analysis, cycle), amplitudeOf (analysis, next));

    // Evens out the level while holding, so that the swing through louder and softer cycles is not
    // heard as a pulse: each blend is scaled to the level of the loop's first cycle.
    if (const auto& levels = analysis.cycleLevels; isHolding && cycle >= loopFirst)
        gain *= levels[loopFirst] / std::max (tinyLevel, blend (levels[cycle], levels[next]));

    // The last cycle has no successor and is blended with itself, so its gain falls to 0 by the
    // final boundary.
    if (next == cycle)
        gain = blend (gain, 0.0f);

    const auto shape = blend (readCycle (analysis, audio, cycle, phase), readCycle (analysis, audio, next, phase));

    // A pitch step of 2 in a cycle of 100 frames adds 0.02, so the cycle repeats every 50 output
    // samples, however slowly the position moves.
    phase =
        fractionOf (phase + steps.pitch / crossfade (lengthOf (analysis, cycle), lengthOf (analysis, next), progress));
    position += direction * (cycle < analysis.startCycle ? steps.attack : steps.body);
    return gain * shape;
}

void StretchVoice::bounce (double low, double high) noexcept
{
    if (direction > 0 && position >= high)
    {
        direction = -1;
        // Reflects the overshoot: between 100 and 200, a position of 203 becomes 197. The limit
        // keeps a step longer than the loop from passing the other boundary.
        position = high - std::min (position - high, high - low);
    }
    else if (direction < 0 && position <= low)
    {
        direction = 1;
        position = low + std::min (low - position, high - low);
    }
}

void StretchVoice::findCycle (const CycleAnalysis& analysis) noexcept
{
    const auto lastCycle = analysis.getNumCycles() - 1;
    // The analysis may have changed since the last call and have fewer cycles. There must be at
    // least one, or the upper limit would fall below 0.
    cycle = std::clamp (cycle, 0, lastCycle);

    // The search starts from the last cycle found, so small steps cost little, and it goes both
    // ways because the position can turn back.
    while (cycle < lastCycle && position >= analysis.cyclePositions[cycle + 1])
        ++cycle;

    while (cycle > 0 && position < analysis.cyclePositions[cycle])
        --cycle;
}
