#pragma once

#include "core/parameters/ParameterId.h"

#include <functional>
#include <string>
#include <vector>

class VeldoAudioProcessor;

/** A sound to time or to render: the default preset, then a few changes. */
struct Patch
{
    std::string name;
    std::function<void (VeldoAudioProcessor&)> apply;
    bool playsTheLine = true;
};

/** The rows of the speed table, in its order. */
std::vector<Patch> getTimedPatches();

/** A spread of sounds that between them reach every module: kept as renders, they show when an optimisation has
    changed the sound. */
std::vector<Patch> getRenderedPatches();

/** As the editor sets a parameter, in the parameter's own unit. */
void setReal (VeldoAudioProcessor&, ParameterId, float value);
