#pragma once

#include <juce_core/juce_core.h>

enum class PresetNameFault
{
    none,
    empty,
    illegalCharacter
};

/** The rule for every name that the user types for a preset. */
inline PresetNameFault checkPresetName (const juce::String& name)
{
    if (name.isEmpty())
        return PresetNameFault::empty;

    return name.containsAnyOf (R"(*."/\[]:;|=,)") ? PresetNameFault::illegalCharacter : PresetNameFault::none;
}
