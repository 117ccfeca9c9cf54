#pragma once

#include "dsp/oscillators/CorrectionRing.h"

/*  The band-limited waveforms. In each, next moves on by an increment in cycles and can restart the cycle, and
    getFundamentalPhase says, in cycles of a sine, where the naive waveform's fundamental stands.
*/

/** A falling saw. */
class SawWave
{
public:
    static constexpr float highestFrequency = 2058.0f;

    float next (float increment, bool restart) noexcept;
    double getFundamentalPhase() const noexcept { return phase; }

private:
    static constexpr float zeroCrossingPhase = 0.5f;

    CorrectionRing ring;
    float phase = zeroCrossingPhase;
    float smoothed = 0.0f;
};

/** A square whose tops sag through a DC blocker. */
class SquareWave
{
public:
    static constexpr float highestFrequency = 2058.0f;

    float next (float increment, bool restart) noexcept;
    double getFundamentalPhase() const noexcept { return phase; }

private:
    double blockDc (double input) noexcept;

    CorrectionRing ring;
    float phase = 0.0f;
    bool secondHalf = false;
    float smoothed = 0.0f;
    double dcOutput = 0.0, dcLastInput = 0.0;
};

/** A triangle that rises through the first half of its cycle. */
class TriangleWave
{
public:
    static constexpr float highestFrequency = 2050.0f;

    float next (float increment, bool restart) noexcept;
    double getFundamentalPhase() const noexcept { return static_cast<double> (phase) - zeroCrossingPhase; }

private:
    static constexpr float zeroCrossingPhase = 0.25f;

    CorrectionRing ring;
    float phase = zeroCrossingPhase;
    bool secondHalf = false;
    float smoothed = 0.0f;
};
