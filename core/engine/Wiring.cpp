/*
 * Holds the fixed cabling of the voice as a constant table and passes each row to the connection
 * manager. The keyboard feeds the sources and the envelopes, and the three sources meet in the
 * mixer. They leave it on separate outputs, however, and join only in the master limiter, just
 * before the output. Every cable runs from a lower module number to a higher one, which is also
 * the order of processing, so a module finds its inputs already rendered for the same chunk. A new
 * cable that runs backwards would deliver the chunk before.
 */
#include "core/engine/Wiring.h"

#include "dsp/control/ADSR.h"
#include "dsp/control/KeyboardFollow.h"
#include "dsp/distortion/TubeDistortion.h"
#include "dsp/dynamics/Compressor.h"
#include "dsp/dynamics/Limiter.h"
#include "dsp/filters/AnalogFilter.h"
#include "dsp/filters/Eq.h"
#include "dsp/mixing/Mixer.h"
#include "dsp/mixing/Output.h"
#include "dsp/oscillators/AnalogOscillator.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "dsp/sampler/Sampler.h"

namespace
{
using enum OMB_ModuleId;

using Keyboard = OMB_KeyboardFollow;
using Envelope = OMB_ADSR;
using Dovix = OMB_DovixOscillator;
using Oscillator = OMB_AnalogOscillator;
using Sampler = OMB_Sampler;
using Limiter = OMB_Limiter;
using Eq = OMB_Eq;
using Mixer = OMB_Mixer;
using Filter = OMB_AnalogFilter;
using Distortion = OMB_TubeDistortion;
using Compressor = OMB_Compressor;
using Output = OMB_Output;

// One row of the table. An output may feed several rows, as the keyboard's gate feeds seven, while
// each input is named in one row only. Port names follow the module, not the signal: between the
// mixer and the compressor, left carries the sampler and right the synth, so they are no stereo
// pair there. The distortion's left output is used twice, as the compressor's sampler input and as
// its sidechain, so the sampler's signal is also what the compressor gets to key on.
struct Cable
{
    // Both ends have the same type, so a row with its ends swapped would still compile. The Out
    // and In within the port names are what shows the direction: an output of one module comes
    // first, an input of another second.
    OMB_ConnectionManager::Port source, destination;
};

// clang-format off
constexpr Cable cables[] {
    // The keyboard drives the sources and the envelopes.
    { { keyboardFollow,   Keyboard::Out::note           }, { dovixOscillator,  Dovix::In::note                } },
    { { keyboardFollow,   Keyboard::Out::pitch          }, { dovixOscillator,  Dovix::In::pitch               } },
    { { keyboardFollow,   Keyboard::Out::pitch          }, { sampler,          Sampler::In::pitch             } },
    { { keyboardFollow,   Keyboard::Out::pitch          }, { analogOscillator, Oscillator::In::pitch          } },
    { { keyboardFollow,   Keyboard::Out::pitch          }, { analogFilter,     Filter::In::keyPitch           } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { dovixOscillator,  Dovix::In::gate                } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { analogOscillator, Oscillator::In::gate           } },
    { { keyboardFollow,   Keyboard::Out::delayedTrigger }, { sampler,          Sampler::In::trigger           } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { adsr1,            Envelope::In::gate             } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { adsr2,            Envelope::In::gate             } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { adsr3,            Envelope::In::gate             } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { adsr4,            Envelope::In::gate             } },
    { { keyboardFollow,   Keyboard::Out::gate           }, { adsr5,            Envelope::In::gate             } },

    // The envelopes.
    { { adsr3,            Envelope::Out::envelope       }, { analogOscillator, Oscillator::In::pitchEnvelope  } },
    { { adsr4,            Envelope::Out::envelope       }, { analogFilter,     Filter::In::cutoffMod          } },
    { { adsr2,            Envelope::Out::envelope       }, { mixer,            Mixer::In::ampEnvelope         } },
    { { adsr2,            Envelope::Out::envelope       }, { analogFilter,     Filter::In::envelope           } },
    { { adsr2,            Envelope::Out::delayed        }, { mixer,            Mixer::In::delayedAmpEnvelope  } },
    { { adsr2,            Envelope::Out::delayed        }, { analogFilter,     Filter::In::ampEnvelopeAux     } },
    { { adsr5,            Envelope::Out::delayed        }, { mixer,            Mixer::In::samplerEnvelope     } },
    { { adsr5,            Envelope::Out::delayed        }, { analogFilter,     Filter::In::samplerEnvelopeAux } },

    // The three sources reach the mixer, the sampler by way of its limiter and equaliser.
    { { sampler,          Sampler::Out::left            }, { limiter2,         Limiter::In::sampler           } },
    { { sampler,          Sampler::Out::right           }, { limiter2,         Limiter::In::samplerRight      } },
    { { limiter2,         Limiter::Out::left            }, { eq1,              Eq::In::left                   } },
    { { limiter2,         Limiter::Out::right           }, { eq1,              Eq::In::right                  } },
    { { eq1,              Eq::Out::left                 }, { mixer,            Mixer::In::sampler             } },
    { { eq1,              Eq::Out::right                }, { mixer,            Mixer::In::samplerRight        } },
    { { analogOscillator, Oscillator::Out::signal       }, { mixer,            Mixer::In::synth               } },
    { { dovixOscillator,  Dovix::Out::mix               }, { mixer,            Mixer::In::dovix               } },

    // The sampler and the synth pass the effects side by side.
    { { mixer,            Mixer::Out::sampler           }, { analogFilter,     Filter::In::left               } },
    { { mixer,            Mixer::Out::synth             }, { analogFilter,     Filter::In::right              } },
    { { mixer,            Mixer::Out::silent            }, { analogFilter,     Filter::In::spare              } },
    { { analogFilter,     Filter::Out::left             }, { tubeDistortion,   Distortion::In::left           } },
    { { analogFilter,     Filter::Out::right            }, { tubeDistortion,   Distortion::In::right          } },
    { { analogFilter,     Filter::Out::spare            }, { tubeDistortion,   Distortion::In::spare          } },
    { { tubeDistortion,   Distortion::Out::left         }, { compressor,       Compressor::In::sampler        } },
    { { tubeDistortion,   Distortion::Out::right        }, { compressor,       Compressor::In::synth          } },
    { { tubeDistortion,   Distortion::Out::left         }, { compressor,       Compressor::In::sidechain      } },

    // The dovix joins them, clean, in the master limiter.
    { { compressor,       Compressor::Out::synth        }, { limiter1,         Limiter::In::synth             } },
    { { mixer,            Mixer::Out::dovix             }, { limiter1,         Limiter::In::dovix             } },
    { { compressor,       Compressor::Out::sampler      }, { limiter1,         Limiter::In::sampler           } },
    { { compressor,       Compressor::Out::spare        }, { limiter1,         Limiter::In::samplerRight      } },
    { { limiter1,         Limiter::Out::left            }, { output,           Output::In::left               } },
    { { limiter1,         Limiter::Out::right           }, { output,           Output::In::right              } },
};
// clang-format on

static_assert (std::size (cables) == 44);
} // namespace

// Belongs to the setup, since the cables of a connection must not change once audio runs. The
// table's length is checked at compile time, so adding or removing a row means changing that
// number too: 13 cables from the keyboard, 8 from the envelopes, 8 from the sources to the mixer,
// 9 through the effects and 6 around the master limiter make 44.
void connectModules (OMB_ConnectionManager& connections)
{
    // The order of the rows decides only the order of these calls. The order of processing follows
    // the numbers in OMB_ModuleId, so rows can be grouped by topic.
    for (const auto& [source, destination] : cables)
        connections.connect (source, destination);
}
