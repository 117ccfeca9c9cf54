/*
 * Turns a module type into a newly built module through one switch, and hands its ownership to the
 * caller. It keeps no state, so two calls with the same type give two separate modules, which is
 * what a graph with several envelopes and limiters needs.
 */
#include "core/engine/ModuleFactory.h"

#include "dsp/control/ADSR.h"
#include "dsp/control/KeyboardFollow.h"
#include "dsp/distortion/TubeDistortion.h"
#include "dsp/dynamics/Compressor.h"
#include "dsp/dynamics/Limiter.h"
#include "dsp/filters/AnalogFilter.h"
#include "dsp/filters/Eq.h"
#include "dsp/filters/SimpleFilter.h"
#include "dsp/mixing/Mixer.h"
#include "dsp/mixing/Output.h"
#include "dsp/mixing/Sidechain.h"
#include "dsp/mixing/Vca.h"
#include "dsp/oscillators/AnalogOscillator.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "dsp/oscillators/SineOscillator.h"
#include "dsp/sampler/Sampler.h"

std::unique_ptr<OMB_Module_DSP> OMB_ModuleFactory::createModule (ModuleType type)
{
    // There is no default label, so a compiler with switch warnings turned on can point out an
    // enumerator that has no case yet.
    switch (type)
    {
        case ModuleType::keyboardFollow: return std::make_unique<OMB_KeyboardFollow>();
        case ModuleType::adsr: return std::make_unique<OMB_ADSR>();
        case ModuleType::sineOscillator: return std::make_unique<OMB_SineOscillator>();
        case ModuleType::dovixOscillator: return std::make_unique<OMB_DovixOscillator>();
        case ModuleType::sampler: return std::make_unique<OMB_Sampler>();
        case ModuleType::analogOscillator: return std::make_unique<OMB_AnalogOscillator>();
        case ModuleType::simpleFilter: return std::make_unique<OMB_SimpleFilter>();
        case ModuleType::eq: return std::make_unique<OMB_Eq>();
        case ModuleType::analogFilter: return std::make_unique<OMB_AnalogFilter>();
        case ModuleType::tubeDistortion: return std::make_unique<OMB_TubeDistortion>();
        case ModuleType::vca: return std::make_unique<OMB_Vca>();
        case ModuleType::output: return std::make_unique<OMB_Output>();
        case ModuleType::sidechain: return std::make_unique<OMB_Sidechain>();
        case ModuleType::compressor: return std::make_unique<OMB_Compressor>();
        case ModuleType::limiter: return std::make_unique<OMB_Limiter>();
        case ModuleType::mixer: return std::make_unique<OMB_Mixer>();
    }

    // Reached when the value matches no enumerator, for example 16 cast to ModuleType, since the
    // types run from 0 to 15. Callers have to test for it.
    return nullptr;
}
