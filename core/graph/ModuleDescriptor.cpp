/*
 * Keeps a constant table with one row for each module slot and answers lookups by id straight from
 * it. The id's number is the row number, so the rows must stand in the order of OMB_ModuleId, and
 * a new slot needs its row at the matching place. Module indices count within a level: they run
 * from 0 to 18 for synth and start again at 0 for out. Digits in the names do not tell the order,
 * as Limiter2 stands in row 9 and Limiter1 in row 18.
 */
#include "core/graph/ModuleDescriptor.h"

namespace
{
using M = OMB_ModuleId;
using T = ModuleType;
using enum LevelId;

// clang-format off
constexpr OMB_ModuleDescriptor descriptors[numModules] {
    { M::keyboardFollow,   T::keyboardFollow,   synth, 0,  "KeyboardFollow1",   "Keyboard 1"      },
    { M::adsr1,            T::adsr,             synth, 1,  "ADSR1",             "ADSR 1"          },
    { M::adsr2,            T::adsr,             synth, 2,  "ADSR2",             "ADSR 2"          },
    { M::adsr3,            T::adsr,             synth, 3,  "ADSR3",             "ADSR 3"          },
    { M::adsr4,            T::adsr,             synth, 4,  "ADSR4",             "ADSR 4"          },
    { M::adsr5,            T::adsr,             synth, 5,  "ADSR5",             "ADSR 5"          },
    { M::dovixOscillator,  T::dovixOscillator,  synth, 6,  "DovixOscillator1",  "Dovix 1"         },
    { M::analogOscillator, T::analogOscillator, synth, 7,  "AnalogOscillator1", "Oscillator 1"    },
    { M::sampler,          T::sampler,          synth, 8,  "Sampler1",          "Sampler 1"       },
    { M::limiter2,         T::limiter,          synth, 9,  "Limiter2",          "Limiter 2"       },
    { M::eq1,              T::eq,               synth, 10, "Eq1",               "Simple eq 1"     },
    { M::eq2,              T::eq,               synth, 11, "Eq2",               "Simple eq 2"     },
    { M::mixer,            T::mixer,            synth, 12, "Mixer1",            "Mixer 1"         },
    { M::analogFilter,     T::analogFilter,     synth, 13, "AnalogFilter1",     "Analog Filter 1" },
    { M::sidechain,        T::sidechain,        synth, 14, "Sidechain1",        "sidechain 1"     },
    { M::tubeDistortion,   T::tubeDistortion,   synth, 15, "TubeDistortion1",   "Distortion 1"    },
    { M::vca,              T::vca,              synth, 16, "Vca1",              "VCA 1"           },
    { M::compressor,       T::compressor,       synth, 17, "Compressor1",       "Compressor 1"    },
    { M::limiter1,         T::limiter,          synth, 18, "Limiter1",          "Limiter 1"       },
    { M::output,           T::output,           out,   0,  "Output1",           "output 1"        },
};
// clang-format on
} // namespace

// Uses the instance name and not the caption, so rewording a caption leaves the key alone. The
// output slot gives "kModule_Outout_0_Output1".
juce::String OMB_ModuleDescriptor::getKey() const
{
    // The first piece has to be a juce::String, because two plain C strings cannot be added.
    return juce::String ("kModule_") + getLevelName() + getVoiceName() + "_" + instanceName;
}

const OMB_ModuleDescriptor& describeModule (OMB_ModuleId id) noexcept
{
    // The index is not checked, so the id must lie below numModules. The reference stays valid for
    // the whole run.
    return descriptors[static_cast<int> (id)];
}
