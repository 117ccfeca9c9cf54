#pragma once

#include "core/graph/Module.h"
#include "core/graph/ModuleDescriptor.h"

#include <memory>

/** Modules that run one after the other. */
class OMB_ModuleGroup
{
public:
    /** Builds the modules whose slots belong to a level. */
    explicit OMB_ModuleGroup (LevelId);

    OMB_Module_DSP& getModule (Index moduleIndex) const noexcept { return *modules[moduleIndex.value]; }

    void setModuleParameter (int moduleIndex, int slot, float real, float normalised)
    {
        getModule (moduleIndex).setParameter (slot, real, normalised);
    }

    void process (int numSamples);
    void processIdle (int numSamples);

private:
    std::vector<std::unique_ptr<OMB_Module_DSP>> modules;

    /** Those of the modules whose results can reach the output or a display. */
    std::vector<OMB_Module_DSP*> heard;
};

/** One stage of the graph: the voice, or the output. The instrument is monophonic, so each has a single group. */
struct OMB_Level
{
    explicit OMB_Level (LevelId id) : group (id) {}

    OMB_ModuleGroup group;
    bool active = false; ///< From the first note on. Audio thread.
};
