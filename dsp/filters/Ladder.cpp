/*
 * Turns a cutoff in hertz into the ladder's step coefficient and its feedback correction, both
 * through fitted polynomials.
 */
#include "dsp/filters/Ladder.h"

#include <cmath>

float Ladder::cutoffToCoefficient (float hertz, float inverseSampleRate) noexcept
{
    const double x = hertz * inverseSampleRate * 0.5f;
    const double tuning = static_cast<float> (1.873 * x * x * x + 0.4955 * x * x - 0.649 * x + 0.9988);
    // halfStep scales this by 0.00005, so its g is twice the bracket: 12 kHz at 48 kHz gives about
    // 0.61.
    return static_cast<float> ((1.0 - std::exp (-6.28318 * tuning * (x * 0.5))) * 40000.0);
}

float Ladder::resonanceCompensation (float hertz) noexcept
{
    const double f = hertz;
    const auto squared = f * f;
    return static_cast<float> (1.0003 + 4.1825e-5 * f - 1.9622e-9 * squared + 2.0765e-14 * squared * f
                               - 1.2589e-18 * squared * squared);
}
