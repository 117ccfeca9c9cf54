#include "core/engine/Level.h"

#include "core/engine/ModuleFactory.h"

OMB_ModuleGroup::OMB_ModuleGroup (LevelId level)
{
    for (const auto id : allModuleIds)
    {
        if (const auto& descriptor = describeModule (id); descriptor.level == level)
        {
            modules.push_back (OMB_ModuleFactory::createModule (descriptor.type));

            // The first envelope keeps its parameters, and every preset stores them, but nothing listens to it.
            if (id != OMB_ModuleId::adsr1)
                heard.push_back (modules.back().get());
        }
    }
}

void OMB_ModuleGroup::process (int numSamples)
{
    for (auto* module : heard)
        module->process (numSamples);
}

void OMB_ModuleGroup::processIdle (int numSamples)
{
    for (auto* module : heard)
        module->processIdle (numSamples);
}
