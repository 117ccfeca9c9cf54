#pragma once

#include "core/parameters/ParameterInfo.h"

#include <optional>

/** A value as hosts and controls show it. Both halves are empty for the types that have no text. */
struct ValueText
{
    juce::String text, unit;

    bool operator== (const ValueText&) const = default;
};

/** The value of a parameter described by the record, in the unit in which its module runs it. The display type chooses
    the form, and the record's unit tells the compressor's times, which run in milliseconds, and its threshold, which
    is a level in decibels. */
ValueText formatParameterValue (float normalised, float real, const OMB_ParameterInfo&);

/** A frequency in hertz, as the cut-offs show theirs. */
ValueText formatFrequency (float hertz);

/** The normalised value that a typed text names, read as formatParameterValue writes it: a number alone or with its
    unit, in either case and with a decimal point whatever the locale, or the name of a choice. Nothing when the text
    names no value. A bare time is read in the unit in which the parameter's current value is shown. */
std::optional<float> readParameterValue (const juce::String& text, const OMB_ParameterInfo&,
                                         const juce::NormalisableRange<float>&, float currentNormalised);

/** The sign that the lowest level and the longest stretch show, in UTF-8. */
inline constexpr auto infinitySign = "\xe2\x88\x9e";

/** "+ 1.5", "0.0" or "-12.0"; from -60 dB down, a tab and the infinity sign. */
juce::String formatDecibels (float decibels);

/** How long one unit of a time row's real value lasts, in seconds. */
inline double getSecondsPerUnit (const OMB_ParameterInfo& info)
{
    return info.unit == "ms" ? 0.001 : 1.0;
}

/** A whole amount is a share of its control's travel, except the compressor's threshold, which is a level. */
inline bool isLevelInDecibels (const OMB_ParameterInfo& info)
{
    return info.displayType == DisplayType::wholeAmount && info.unit == "dB";
}

/** The names of the choices of a wave, filter or distortion type, or of a tempo factor; otherwise none. */
juce::StringArray getChoiceNames (DisplayType);
