/*
 * Turns a record's display type and bounds into the juce range that maps 0 to 1 onto real values.
 * Most shapes need just a step and a skew; whole numbers and inverted levels bring their own
 * conversion functions. A type without a case gets a straight line with no steps.
 */
#include "core/parameters/ParameterInfo.h"

namespace
{
using Range = juce::NormalisableRange<float>;

constexpr bool symmetric = true;

/** The skew that puts -5 dB in the middle of a level control. */
float levelSkew (float start, float end)
{
    // juce raises the proportion p to the skew, so this solves p^skew = 0.5. From -60 to 3, p is
    // 55/63 and the skew about 5.1. The range must enclose -5.
    return std::log (0.5f) / std::log ((-5.0f - start) / (end - start));
}

Range wholeNumbers (float minimum, float maximum)
{
    // From 0 to 7, 0.5 gives 3.5, which rounds to 4.
    return { minimum, maximum,
             [] (float start, float end, float normalised)
             { return std::clamp (std::nearbyint ((end - start) * normalised + start), start, end); },
             [] (float start, float end, float real)
             { return (std::clamp (real, start, end) - start) / (end - start); } };
}

/** A level range that runs from its top down to its bottom. */
Range invertedLevels (float minimum, float maximum)
{
    const Range upright (minimum, maximum, 0.0f, levelSkew (minimum, maximum));

    return { minimum, maximum,
             [upright] (float, float, float normalised) { return upright.convertFrom0to1 (1.0f - normalised); },
             [upright] (float start, float end, float real)
             { return 1.0f - upright.convertTo0to1 (std::clamp (real, start, end)); } };
}
} // namespace

Range createParameterRange (const OMB_ParameterInfo& info)
{
    const auto minimum = info.minimum;
    const auto maximum = info.maximum;

    switch (info.displayType)
    {
        case DisplayType::time:
        case DisplayType::ratio: return { minimum, maximum, 0.0f, 0.3f };
        case DisplayType::percent: return { 100.0f * minimum, 100.0f * maximum, 1.0f };
        case DisplayType::semitones:
        case DisplayType::cents: return { minimum, maximum, 1.0f, 1.0f, symmetric };
        case DisplayType::frequency: return { minimum, maximum, 1.0f, 0.3f };
        case DisplayType::decibels: return { minimum, maximum, 0.1f, levelSkew (minimum, maximum) };
        case DisplayType::steps:
        case DisplayType::octave: return wholeNumbers (minimum, maximum);
        // 0.75 is halfway from centre to top; the skew squares that half, giving 2.5 on a range of
        // -10 to 10.
        case DisplayType::gain: return { minimum, maximum, 0.0f, 0.5f, symmetric };
        case DisplayType::invertedDecibels: return invertedLevels (minimum, maximum);
        case DisplayType::fineSemitones: return { minimum, maximum, 0.1f, 1.0f, symmetric };
        default: return { minimum, maximum };
    }
}
