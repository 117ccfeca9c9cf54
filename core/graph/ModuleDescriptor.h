#pragma once

#include "core/graph/Ids.h"

#include <juce_core/juce_core.h>

#include <array>

enum class LevelId
{
    synth = 0,
    out = 1
};

/** One slot of the graph: what stands in it, where that lives, and what keys and hosts call it. */
struct OMB_ModuleDescriptor
{
    OMB_ModuleId id;
    ModuleType type;
    LevelId level;
    int moduleIndex;          ///< Its position in the one group of its level.
    const char* instanceName; ///< As parameter keys spell it.
    const char* caption;      ///< As hosts show it.

    const char* getLevelName() const noexcept { return level == LevelId::synth ? "Synth" : "Out"; }
    const char* getVoiceName() const noexcept { return level == LevelId::synth ? "voice_0" : "out_0"; }

    /** Such as "kModule_Synthvoice_0_ADSR1". */
    juce::String getKey() const;
};

/** Every slot, in the order of processing. */
constexpr auto allModuleIds = []
{
    std::array<OMB_ModuleId, numModules> ids {};

    for (size_t slot = 0; slot < ids.size(); ++slot)
        ids[slot] = static_cast<OMB_ModuleId> (slot);

    return ids;
}();

const OMB_ModuleDescriptor& describeModule (OMB_ModuleId) noexcept;
