#pragma once

/** A Pade approximation of tanh. It reaches 1 at 3, and beyond that rises again, towards a slope of one ninth. */
constexpr double padeSoftClip (double x) noexcept
{
    return x * (x * x + 27.0) / (9.0 * x * x + 27.0);
}
