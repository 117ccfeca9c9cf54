#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where levels and handles lie on the master strip, and what a mouse position there means. */
struct LimiterStripGeometry
{
    enum class Part
    {
        level,
        threshold,
        none
    };

    static constexpr int margin = 5; ///< Above the highest level and below the lowest.
    static constexpr int thresholdLeft = 35;

    const juce::NormalisableRange<float>& range; ///< In dB.
    int width, height;

    int yOf (float decibels) const;
    Part partAt (juce::Point<int>, float levelDecibels, float thresholdDecibels) const;

    /** The normalised value to which a drag to that height sets a handle. */
    float valueAt (Part, float y) const;
};
