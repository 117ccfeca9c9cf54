#pragma once

#include <juce_core/juce_core.h>

/** Where a level lies on a range of decibels, from 0 to 1. Levels beyond the range lie at its ends. */
inline float positionOfDecibels (const juce::NormalisableRange<float>& range, float decibels)
{
    return decibels > range.start ? range.convertTo0to1 (std::min (decibels, range.end)) : 0.0f;
}
