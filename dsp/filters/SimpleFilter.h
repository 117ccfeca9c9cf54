#pragma once

#include "core/graph/Module.h"

/** A module with the ports of a stereo filter, whose outputs stay silent. The voice has none. */
class OMB_SimpleFilter final : public OMB_Module_DSP
{
public:
    OMB_SimpleFilter() : OMB_Module_DSP ({ ModuleType::simpleFilter, "SimpleFilter", 2, 2, 1 }) {}
};
