#include "core/engine/Level.h"

#include "core/engine/ModuleFactory.h"

OMB_ModuleGroup::OMB_ModuleGroup (LevelId level)
{
    for (const auto id : allModuleIds)
        if (const auto& descriptor = describeModule (id); descriptor.level == level)
            modules.push_back (OMB_ModuleFactory::createModule (descriptor.type));
}

void OMB_ModuleGroup::process (int numSamples)
{
    for (auto& module : modules)
        module->process (numSamples);
}

void OMB_ModuleGroup::processIdle (int numSamples)
{
    for (auto& module : modules)
        module->processIdle (numSamples);
}
