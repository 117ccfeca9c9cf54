#include "dsp/distortion/circuits/ToneStack.h"

#include "dsp/distortion/circuits/CircuitContext.h"

#include <cmath>

namespace
{
using Polynomial = FilterCoefficients<3>::Polynomial;

// Farads and ohms. r1, r2 and r3 are the treble, bass and middle pots.
constexpr double c1 = 470.0e-12, c2 = 22.0e-9, c3 = 22.0e-9;
constexpr double r1 = 220.0e3, r2 = 1.0e6, r3 = 22.0e3, r4 = 33.0e3;

/** From rising powers of s to rising powers of 1/z. */
Polynomial bilinearTransform (const Polynomial& s) noexcept
{
    constexpr double c = 2.0 * circuitRate;
    const auto p0 = s[0], p1 = s[1] * c, p2 = s[2] * c * c, p3 = s[3] * c * c * c;

    return { p0 + p1 + p2 + p3, 3.0 * p0 + p1 - p2 - 3.0 * p3, 3.0 * p0 - p1 - p2 + 3.0 * p3, p0 - p1 + p2 - p3 };
}

/** l, m and t are the shares of the bass, middle and treble pots. */
FilterCoefficients<3> design (double l, double m, double t) noexcept
{
    // The terms that the numerator and the denominator have in common.
    const auto first = m * c3 * r3 + (c1 + c2) * (l * r2 + r3);
    const auto second = (c1 + c2) * c3 * r3 * m * (l * r2 + (1.0 - m) * r3) + m * c1 * c3 * r1 * r3
                        + c1 * (c2 * r1 + c2 * r4 + c3 * r4) * (l * r2 + r3);
    const auto third = c1 * c2 * c3 * (r1 + r4) * r3 * m * (l * r2 + (1.0 - m) * r3);

    // Those that the treble pot scales in the numerator.
    const auto treble1 = c1 * r1;
    const auto treble2 = c1 * (c2 + c3) * r1 * r4;
    const auto treble3 = c1 * c2 * c3 * r1 * r4 * (l * r2 + (1.0 - m) * r3);

    return { bilinearTransform ({ 0.0, first + t * treble1, second + t * treble2, third + t * treble3 }),
             bilinearTransform ({ 1.0, first + treble1 + (c2 + c3) * r4,
                                  second + treble2 + c2 * c3 * r4 * (l * r2 + (1.0 - m) * r3), third + treble3 }) };
}
} // namespace

void ToneStack::updateCoefficients (double bass, double mid, double treble) noexcept
{
    if (const std::array moved { bass, mid, treble }; moved != knobs)
    {
        knobs = moved;
        coefficients = design (std::pow (bass, 5.0), mid, treble);
    }
}
