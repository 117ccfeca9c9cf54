#include "ui/frame/controls/LimiterStripGeometry.h"

#include "ui/frame/controls/DecibelScale.h"

namespace
{
constexpr float lowestDraggedThreshold = -20.0f; // dB
constexpr int reach = 4;                         // How far above and left of a handle the mouse still catches it.
} // namespace

int LimiterStripGeometry::yOf (float decibels) const
{
    return (int) ((float) (height - 2 * margin) * (1.0f - positionOfDecibels (range, decibels)) + (float) margin);
}

LimiterStripGeometry::Part LimiterStripGeometry::partAt (juce::Point<int> point, float levelDecibels,
                                                         float thresholdDecibels) const
{
    const auto catches = [point] (int left, int top, int right, int bottom)
    { return point.x + reach > left && point.x < right && point.y + reach > top && point.y < bottom; };

    const auto thresholdY = yOf (std::max (thresholdDecibels, lowestDraggedThreshold));
    const auto levelY = yOf (levelDecibels);

    if (width > thresholdLeft && catches (thresholdLeft, thresholdY, width, thresholdY + 10))
        return Part::threshold;

    return catches (0, levelY, 50, levelY + 5) ? Part::level : Part::none;
}

float LimiterStripGeometry::valueAt (Part part, float y) const
{
    // The threshold stops short of the top, where its handle would be cut off.
    if (part == Part::threshold)
        y = std::max (std::min (y, (float) yOf (lowestDraggedThreshold)), 10.0f);

    return std::clamp (1.0f - (y - (float) margin) / (float) (height - 2 * margin), 0.0f, 1.0f);
}
