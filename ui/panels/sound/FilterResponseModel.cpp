/*
 * Pictures the filter with two second-order sections. The constructor works out the corner and the
 * damping of both, whatever the type, and getMagnitude then picks one by type and frequency.
 */
#include "ui/panels/sound/FilterResponseModel.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace
{
constexpr double nyquist = 22050.0;

float cutoffToHertz (float cutoff)
{
    // Exponential in the cutoff: 0 gives 6.875 Hz and 1 gives about 10.6 kHz.
    return (float) (6.875 * std::pow (1.059f, 128.0f * cutoff));
}
} // namespace

FilterResponseModel::Section::Section (double cornerAngle, double damping)
{
    const auto a = 0.5 * damping * std::sin ((float) cornerAngle);
    const auto beta = 0.5 * (1.0 - a) / (1.0 + a);
    const auto gamma = (0.5 + beta) * std::cos ((float) cornerAngle);

    // This b0 makes the gain at 0 Hz equal to 1, whatever the corner and the damping.
    b0 = (0.5 + beta - gamma) / 2.0;
    a1 = -2.0 * gamma;
    a2 = 2.0 * beta;
}

double FilterResponseModel::Section::getGain (double hertz) const
{
    const auto z = std::polar (1.0, std::numbers::pi * hertz / nyquist);
    return std::abs (b0 * (z * z + 2.0 * z + 1.0)) / std::abs (z * z + a1 * z + a2);
}

FilterResponseModel::FilterResponseModel (Type filterType, float cutoff, float resonance)
    : type (filterType), splitFrequency (cutoffToHertz (cutoff))
{
    // The dampings are powers of ten.
    const auto emphasis = 1.0 - 2.0 * resonance;
    // For a plain low-pass, a resonance of 0 gives a damping of 10^0.7, about 5, a resonance of
    // 0.5 gives 1, and 1 gives about 0.2. A section's gain at its corner is the reciprocal of its
    // damping, so less damping means a higher peak.
    const auto lowExponent = isGentle() ? resonance : 0.7 * emphasis;
    const auto highExponent = isHighPass() ? lowExponent : isGentle() ? -resonance : 0.49 * emphasis;

    const auto corner = cutoffToHertz (std::clamp (cutoff, 0.035f, 0.98f)) / nyquist;
    lowPassSection = { std::numbers::pi_v<float> * corner, std::pow (10.0, lowExponent) };
    highPassSection = { std::numbers::pi_v<float> * (1.0 - corner), std::pow (10.0, highExponent) };
}

double FilterResponseModel::getMagnitude (double hertz) const
{
    if (! isKnownType())
        return 1.0;

    // A band-pass reads the high-pass section below the split and the low-pass section from there
    // on. The mirrored lookup reads 1000 Hz at 22050 - 1000 = 21050 Hz.
    const auto isHighSide = isHighPass() || (! isLowPass() && hertz < splitFrequency);
    const auto gain = isHighSide ? highPassSection.getGain (nyquist - hertz) : lowPassSection.getGain (hertz);
    return isGentle() ? gain : gain * gain;
}
