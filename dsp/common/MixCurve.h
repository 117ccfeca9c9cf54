#pragma once

#include <array>
#include <cstddef>

/** The gain of one side of a dry/wet control. It is at full level from the middle of its travel on. */
constexpr float mixCurve (float position) noexcept
{
    constexpr std::array points { 0.0f, 0.05f, 0.1f, 0.2f, 0.5f, 0.8f, 0.999f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };

    if (! (position > 0.0f))
        return 0.0f;

    if (position >= 1.0f)
        return 1.0f;

    const auto scaled = position * static_cast<float> (points.size() - 1);
    const auto index = static_cast<std::size_t> (scaled);
    return points[index] + (scaled - static_cast<float> (index)) * (points[index + 1] - points[index]);
}

/** Both gains of a dry/wet control whose position runs from 0, dry, to 1, wet. */
struct DryWetGains
{
    constexpr explicit DryWetGains (float position) noexcept
        : dry (mixCurve (1.0f - position)), wet (mixCurve (position))
    {
    }

    float dry, wet;
};
