#pragma once

#include "dsp/oscillators/Tuning.h"

/** A sine of steady frequency for one chunk, at the cost of a multiplication per sample.

    The recurrence is seeded anew from a running phase in every chunk, so its amplitude cannot drift.
*/
class SineRecurrence
{
public:
    void beginChunk (float hertz, float inverseSampleRate) noexcept
    {
        step = hertz * omb::shortTwoPi * inverseSampleRate;
        feedback = 2.0 * std::cos (step);
        seed();

        // Whole cycles come off one by one, each rounded, unless the phase has run away.
        if (phase > runawayPhase)
            phase = static_cast<float> (std::fmod (phase, omb::shortTwoPi));

        while (phase > omb::shortTwoPi)
            phase = static_cast<float> (phase - omb::shortTwoPi);
    }

    /** Makes the next sample the start of a cycle. */
    void restart() noexcept
    {
        phase = 0.0f;
        seed();
    }

    float next() noexcept
    {
        const auto y = feedback * y1 - y2;
        y2 = y1;
        y1 = y;
        phase = static_cast<float> (phase + step);
        return static_cast<float> (y);
    }

    /** Of the next sample, in radians. A new value is taken up by the next beginChunk. */
    float phase = 0.0f;

private:
    static constexpr double runawayPhase = 1000.0 * omb::shortTwoPi;

    void seed() noexcept
    {
        y1 = std::sin (phase - step);
        y2 = std::sin (phase - 2.0 * step);
    }

    double step = 0.0, feedback = 0.0;
    double y1 = 0.0, y2 = 0.0;
};
