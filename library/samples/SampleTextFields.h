#pragma once

#include "library/samples/SampleInfo.h"

/** A text field of a sample's record. It has the same name as a column and as a key of a property set. */
struct SampleTextField
{
    const char* name;
    juce::String OMB_SampleInfo::*member;
};

inline constexpr SampleTextField sampleTextFields[] {
    { "name", &OMB_SampleInfo::name },         { "local_path", &OMB_SampleInfo::local_path },
    { "hash", &OMB_SampleInfo::hash },         { "uuid", &OMB_SampleInfo::uuid },
    { "midiNote", &OMB_SampleInfo::midiNote }, { "tags", &OMB_SampleInfo::tags },
    { "type", &OMB_SampleInfo::type },         { "primaryTag", &OMB_SampleInfo::primaryTag },
    { "source", &OMB_SampleInfo::source }
};
