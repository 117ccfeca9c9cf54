#pragma once

#include "core/graph/Module.h"

#include <memory>

struct OMB_ModuleFactory
{
    /** Null for a number that names no type. */
    static std::unique_ptr<OMB_Module_DSP> createModule (ModuleType);
};
