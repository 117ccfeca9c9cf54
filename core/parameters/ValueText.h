#pragma once

#include "core/parameters/ParameterInfo.h"

#include <optional>

/** A value as hosts and controls show it. Both halves are empty for the types that have no text. */
struct ValueText
{
    juce::String text, unit;

    bool operator== (const ValueText&) const = default;
};

ValueText formatParameterValue (float normalised, float real, DisplayType);

/** The normalised value that a typed text names, read as formatParameterValue writes it: a number alone or with its
    unit, in either case and with a decimal point whatever the locale, or the name of a choice. Nothing when the text
    names no value. A bare time is read in the unit in which the parameter's current value is shown. */
std::optional<float> readParameterValue (const juce::String& text, const OMB_ParameterInfo&,
                                         const juce::NormalisableRange<float>&, float currentNormalised);

/** The sign that the lowest level and the longest stretch show, in UTF-8. */
inline constexpr auto infinitySign = "\xe2\x88\x9e";

/** "+ 1.5", "0.0" or "-12.0"; from -60 dB down, a tab and the infinity sign. */
juce::String formatDecibels (float decibels);

/** The names of the choices of a wave, filter or distortion type, or of a tempo factor; otherwise none. */
juce::StringArray getChoiceNames (DisplayType);
