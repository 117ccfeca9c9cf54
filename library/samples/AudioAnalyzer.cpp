/*
 * Lists the places where neighbouring frames differ in sign, and carries a dragged point to one of
 * a set of such places by binary search, which needs the positions in ascending order.
 */
#include "library/samples/AudioAnalyzer.h"

#include <algorithm>

std::vector<ZeroCrossing> OMB_AudioAnalyzer::findZeroCrossings (std::span<const float> frames)
{
    std::vector<ZeroCrossing> crossings;

    for (std::size_t i = 0; i + 2 < frames.size(); ++i)
    {
        const auto isBelow = frames[i] < 0.0f;
        const auto position = static_cast<float> (i);

        if (isBelow != (frames[i + 1] < 0.0f))
            crossings.push_back ({ position, position / static_cast<float> (frames.size()), isBelow });
    }

    return crossings;
}

float OMB_AudioAnalyzer::snapToZeroCrossing (std::span<const float> crossingPositions, float previous, float dragged)
{
    if (crossingPositions.empty() || dragged == previous)
        return dragged;

    // With crossings at 0.2 and 0.5, a drag from 0.3 to 0.4 lands on 0.5, and one from 0.6 to 0.4
    // on 0.2.
    if (dragged > previous)
    {
        const auto next = std::ranges::lower_bound (crossingPositions, dragged);
        return next != crossingPositions.end() ? *next : 1.0f;
    }

    const auto above = std::ranges::upper_bound (crossingPositions, dragged);
    return above != crossingPositions.begin() ? *std::prev (above) : 0.0f;
}
