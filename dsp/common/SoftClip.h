#pragma once

/** A Pade approximation of tanh. It reaches 1 at 3, and beyond that rises again, towards a slope of one ninth. */
template <typename Value>
constexpr Value padeSoftClip (Value x) noexcept
{
    return x * (x * x + 27.0f) / (9.0f * x * x + 27.0f);
}
