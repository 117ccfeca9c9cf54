#pragma once

#include <algorithm>
#include <cmath>

/** Reads between frames with 4-point, third-order Hermite interpolation. Beyond either end the end frame repeats.

    Frames is a pointer to floats, or anything else that can be indexed like one.
*/
template <typename Frames>
float hermiteInterpolate (const Frames& data, int count, double position) noexcept
{
    const auto whole = std::floor (position);
    const auto index = static_cast<int> (whole);
    const auto t = static_cast<float> (position - whole);
    const auto at = [&] (int offset) -> float { return data[std::clamp (index + offset, 0, count - 1)]; };

    const auto y0 = at (-1), y1 = at (0), y2 = at (1), y3 = at (2);
    const auto c1 = (y2 - y0) * 0.5f;
    const auto c3 = (y3 - y1) * 0.5f + 2.0f * (y1 - y2) + c1;
    const auto c2 = -(y1 - y2 + c1 + c3);
    return ((c3 * t + c2) * t + c1) * t + y1;
}
