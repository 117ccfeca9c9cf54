#pragma once

#include "core/parameters/ParameterInfo.h"

/** A value as hosts and controls show it. Both halves are empty for the types that have no text. */
struct ValueText
{
    juce::String text, unit;

    bool operator== (const ValueText&) const = default;
};

ValueText formatParameterValue (float normalised, float real, DisplayType);

/** "+ 1.5", "0.0" or "-12.0"; from -60 dB down, a tab and the infinity sign. */
juce::String formatDecibels (float decibels);

/** The names of the choices of a wave, filter or distortion type, or of a tempo factor; otherwise none. */
juce::StringArray getChoiceNames (DisplayType);
