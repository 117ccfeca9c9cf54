/*
 * Turns detector samples into reductions in decibels by way of level, knee, attack and release.
 * computeReductions() fills a chunk, which applyLookAhead() then delays and shapes in place. The
 * last smoothed value carries over to the next chunk.
 */
#include "dsp/dynamics/GainComputer.h"

#include "dsp/common/ChunkMaths.h"

namespace
{
/** A release never ends by itself. This much leaves a gain at 1 in single precision. */
constexpr float releasedDecibels = -1.0e-7f;
} // namespace

double GainComputer::getReleaseShare (double seconds, double rate) noexcept
{
    // After the given time 1/e of the distance is left: 2 ms at 44100 Hz make a share of about
    // 0.0113.
    return 1.0 - std::exp (-1.0 / (seconds * rate));
}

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
    // The targets would all be 0 here, so the level and smoothing steps are skipped. The reduction
    // becomes exactly 0, which isReducing() tests for.
    if (gainReduction > releasedDecibels && staysBelow (settings.thresholdDecibels, detector, numSamples))
    {
        std::fill_n (reductions, numSamples, gainReduction = 0.0f);
        return;
    }

    omb::measureDecibels (detector, reductions, numSamples);

    // With a threshold of -20 dB and a slope of -0.75, a level of -8 dB gives -9 dB; below the
    // threshold the product is positive and is cut to 0.
    for (int i = 0; i < numSamples; ++i)
        reductions[i] = std::min (0.0f, (reductions[i] - settings.thresholdDecibels) * settings.slope);

    const auto attack = settings.attack;
    const auto release = releaseShare (settings.releaseSeconds, sampleRate);
    auto reduction = gainReduction;

    // Each step is worked out in double precision and rounded once.
    for (int i = 0; i < numSamples; ++i)
    {
        const auto distance = static_cast<double> (reductions[i]) - reduction;
        reductions[i] = reduction = static_cast<float> (reduction + distance * (distance < 0.0 ? attack : release));
    }

    gainReduction = reduction;
}

bool GainComputer::staysBelow (float decibels, const float* detector, int numSamples) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (detector, numSamples);
    return std::max (range.getEnd(), -range.getStart()) <= thresholdGain (decibels);
}

void GainComputer::applyLookAhead (float* reductions, int numSamples) noexcept
{
    lookAhead.pushSamples (reductions, numSamples);

    // Zeros need no ramp, but the read below must still run so that earlier reductions come out on
    // time.
    if (! omb::isSilent (reductions, numSamples))
        lookAhead.process();

    lookAhead.readSamples (reductions, numSamples);
}
