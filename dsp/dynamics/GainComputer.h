#pragma once

#include "dsp/common/Levels.h"
#include "dsp/common/Memoised.h"
#include "dsp/dynamics/DelayBuffer.h"

/** The side chain that the compressor and the limiter share: a hard knee on the level of each sample, an attack and
    a release in decibels, and a look-ahead that fades each reduction in. */
class GainComputer
{
public:
    /** The reductions come out this much later than the samples that caused them. */
    static constexpr float lookAheadSeconds = 0.005f;

    struct Settings
    {
        float thresholdDecibels;
        float slope;   ///< The reduction for each decibel above the threshold; negative.
        double attack; ///< The share of the way to a deeper reduction that one sample covers.
        double releaseSeconds;
    };

    /** Empties the look-ahead. The present reduction stays, unless it is not finite. */
    void reset (float newSampleRate);

    /** Writes each sample's reduction in decibels, 0 or below, as it is before the look-ahead. */
    void computeReductions (const float* detector, float* reductions, int numSamples, const Settings&) noexcept;

    void applyLookAhead (float* reductions, int numSamples) noexcept;

    /** Whether the last sample of the last chunk was reduced. */
    bool isReducing() const noexcept { return gainReduction != 0.0f; }

private:
    static double getReleaseShare (double seconds, double rate) noexcept;
    bool staysBelow (float decibels, const float* detector, int numSamples) noexcept;

    Memoised<getReleaseShare> releaseShare;
    Memoised<omb::decibelsToGain> thresholdGain;

    double sampleRate = 44100.0;
    float gainReduction = 0.0f;
    DelayBuffer lookAhead;
};
