#pragma once

#include "core/graph/ModuleDescriptor.h"
#include "core/parameters/ParameterId.h"

/** Chooses both the shape of a parameter's range and the form of its value text. */
enum class DisplayType
{
    time = 0,
    percent = 1, ///< The real value is a hundred times the table's minimum to maximum.
    semitones = 2,
    frequency = 3,
    plain = 4,
    decibels = 5,
    amount = 6,
    steps = 7,
    wholeAmount = 8,
    tempo = 9,
    toggle = 10,
    octave = 11,
    curve = 12,
    ratio = 13,
    gain = 14,
    invertedDecibels = 15,
    cents = 16,
    waveType = 17,
    filterType = 18,
    distortionType = 19,
    fineSemitones = 20,
    tempoFactor = 21,
    split = 22
};

enum class ParameterKind
{
    ordinary = 1,
    pair = 2 ///< Held between two neighbours; see OMB_PairParameter.
};

/** Everything that is fixed about one parameter. */
struct OMB_ParameterInfo
{
    ParameterId index {};
    OMB_ModuleId moduleId {};

    // Where the value goes: a slot of a module of a group of a level.
    LevelId level {};
    int group = 0, module = 0, slot = 0;

    juce::String key; ///< Its name in presets, and its id in hosts.
    juce::String displayName, shortName, unit;
    DisplayType displayType {};
    float minimum = 0.0f, maximum = 0.0f;
    float defaultValue = 0.0f; ///< Normalised.
    bool automatable = false;
    bool excludedFromPreset = false;
    ParameterKind kind = ParameterKind::ordinary;
};

/** A default record for an index outside the table. */
OMB_ParameterInfo createParameterInfo (ParameterId);

/** The mapping between a parameter's normalised and real values. */
juce::NormalisableRange<float> createParameterRange (const OMB_ParameterInfo&);

/** The real value that a module receives for a normalised one: mapped, then snapped to the range's steps. */
inline float toRealValue (const juce::NormalisableRange<float>& range, float normalised)
{
    return range.snapToLegalValue (range.convertFrom0to1 (normalised));
}
