#pragma once

#include "dsp/common/ControlSignals.h"

#include <cmath>
#include <numbers>

namespace omb
{
constexpr double twoPi = 2.0 * std::numbers::pi;

/** The cycle of the sine recurrences. The short constant is part of the tuning that presets were made with. */
constexpr double shortTwoPi = 6.28318;

/** The frequency ratio of an interval. */
inline float semitonesToRatio (float semitones) noexcept
{
    return std::pow (1.0594631f, semitones);
}

/** How far a value on a pitch cable lies above note 60. */
constexpr float pitchToSemitones (float pitch) noexcept
{
    return semitonesPerPitchUnit * pitch;
}

/** Brings an angle into the range from 0 up to 2 pi. */
inline double wrapAngle (double radians) noexcept
{
    const auto remainder = std::fmod (radians, twoPi);
    return remainder < 0.0 ? remainder + twoPi : remainder;
}
} // namespace omb
