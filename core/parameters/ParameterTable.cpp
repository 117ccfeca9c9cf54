/*
 * Keeps the fixed facts about the parameters in one compile-time table and turns a row into an
 * OMB_ParameterInfo on request. A row's position is its parameter's index, which is proved at
 * build time, so createParameterInfo can index the table directly. It joins the row with the
 * descriptor of the row's module, which supplies the level, the module index and the texts for the
 * names. Last, it marks the sampler points as pairs and three settings as left out of presets. The
 * table is never written to, and the record is returned by value.
 */
#include "core/parameters/ParameterInfo.h"

#include "core/graph/ModuleDescriptor.h"

namespace
{
using P = ParameterId;
using M = OMB_ModuleId;
using D = DisplayType;

// Readable words for the last column of the table, where a bare true or false would say little.
// They set what OMB_Parameter::isAutomatable reports to the host.
constexpr bool automated = true, manual = false;

// Holds plain values and const char* texts instead of juce::String, so that the whole table can be
// constexpr and the static_assert below can read it. The rows are filled by position, so a field
// that is moved, added or removed here needs the same change in every row. createParameterInfo
// makes the strings later, when it copies a row into a record.
struct Row
{
    // Must equal the row's position, counted from 0: adsr1Attack is the sixth row and so has index
    // 5. This is why later rows return to modules that already have a block further up, such as
    // keyboardRetriggerMode: placing it beside the other keyboard rows would shift the index of
    // each row after it.
    ParameterId id;
    // Links the row to its module's descriptor. Where the module sits and what it is called come
    // from there, so these facts are not repeated from row to row.
    OMB_ModuleId module;
    // The position within the module, not within the table. Slots start at 0 for each module and
    // run on without gaps, even where its rows lie apart: the sampler has slots 0 to 15 in its
    // main block, 16 in a later row and 17 to 19 in the last three. A new row takes the next free
    // slot of its module.
    int slot;
    // Goes into the key exactly as spelt here, and in capitals into the names on display. Since
    // keys are compared with case, "subLevel" of one oscillator and "sublevel" of the other must
    // keep their different spellings; changing one changes the key by which presets and hosts know
    // the parameter. The name need not be unique in the table, as "attack" shows, but must be
    // within its module. Plain ASCII is expected, because juce::String asserts on anything else in
    // a const char*.
    const char* name;
    // Decides how createParameterRange bends the range, so a different type gives another real
    // value for the same normalised one. The two limiter thresholds show it: both run from -60 to
    // 3 with a default of 0.78, but as decibels that is 0.0 dB, and as invertedDecibels, which
    // reads it as 0.22 from the other end, about -13.2 dB.
    DisplayType displayType;
    // Text alone: the range is made without looking at it, so changing "sec." to "ms" rescales
    // nothing. The bounds must already be in the unit named, as in the compressor's attack of 0 to
    // 100 ms beside an envelope's 0.001 to 2 seconds. Percentages differ: their bounds are
    // fractions, and createParameterRange multiplies them by 100.
    const char* unit;
    // The bounds are real values, but the default is a position from 0 to 1 that still goes
    // through the range. For the tempo, 0.59799 on a straight line from 1 to 200 gives 1 + 199 *
    // 0.59799, or 120 bpm. For an envelope's attack, 0.5 on a range with a skew of 0.3 gives
    // 0.5^(1/0.3), about 0.099, and so about 0.2 seconds, not the middle of 0.001 to 2. After a
    // change of bounds or display type, the default has to be worked out again to keep its real
    // value.
    float minimum, maximum, normalisedDefault;
    // Concerns the host's automation. OMB_ParameterManager does not look at it when it sets a
    // value, so a manual parameter can still be set by id or by key.
    bool automatable;
};

// clang-format off
constexpr Row rows[] {
    { P::keyboardVelocityLevel,     M::keyboardFollow,   0,  "velocity_level",     D::percent,          "%",         -1.0f,   1.0f,     0.5f,     manual    },
    { P::keyboardGlide,             M::keyboardFollow,   1,  "glide",              D::steps,            "sec.",      0.0f,    7.0f,     0.5f,     automated },
    { P::keyboardCurve,             M::keyboardFollow,   2,  "curve",              D::curve,            "%",         0.0001f, 1.0f,     0.5f,     manual    },
    { P::keyboardLegatoOn,          M::keyboardFollow,   3,  "legato_on",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::keyboardTriggerDelayTime,  M::keyboardFollow,   4,  "trigger_delay_time", D::time,             "sec.",      0.0f,    0.3f,     0.5f,     automated },

    { P::adsr1Attack,               M::adsr1,            0,  "attack",             D::time,             "sec.",      0.001f,  2.0f,     0.5f,     automated },
    { P::adsr1Decay,                M::adsr1,            1,  "decay",              D::time,             "sec.",      0.0001f, 10.0f,    0.5f,     automated },
    { P::adsr1Sustain,              M::adsr1,            2,  "sustain",            D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::adsr1Release,              M::adsr1,            3,  "release",            D::time,             "sec.",      0.001f,  10.0f,    0.5f,     automated },
    { P::adsr1Level,                M::adsr1,            4,  "level",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::adsr2Attack,               M::adsr2,            0,  "attack",             D::time,             "sec.",      0.001f,  2.0f,     0.5f,     automated },
    { P::adsr2Decay,                M::adsr2,            1,  "decay",              D::time,             "sec.",      0.0001f, 10.0f,    0.5f,     automated },
    { P::adsr2Sustain,              M::adsr2,            2,  "sustain",            D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::adsr2Release,              M::adsr2,            3,  "release",            D::time,             "sec.",      0.001f,  10.0f,    0.5f,     automated },
    { P::adsr2Level,                M::adsr2,            4,  "level",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::adsr3Attack,               M::adsr3,            0,  "attack",             D::time,             "sec.",      0.001f,  2.0f,     0.5f,     automated },
    { P::adsr3Decay,                M::adsr3,            1,  "decay",              D::time,             "sec.",      0.0001f, 10.0f,    0.5f,     automated },
    { P::adsr3Sustain,              M::adsr3,            2,  "sustain",            D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::adsr3Release,              M::adsr3,            3,  "release",            D::time,             "sec.",      0.001f,  10.0f,    0.5f,     automated },
    { P::adsr3Level,                M::adsr3,            4,  "level",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::adsr4Attack,               M::adsr4,            0,  "attack",             D::time,             "sec.",      0.001f,  2.0f,     0.5f,     automated },
    { P::adsr4Decay,                M::adsr4,            1,  "decay",              D::time,             "sec.",      0.0001f, 10.0f,    0.5f,     automated },
    { P::adsr4Sustain,              M::adsr4,            2,  "sustain",            D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::adsr4Release,              M::adsr4,            3,  "release",            D::time,             "sec.",      0.001f,  10.0f,    0.5f,     automated },
    { P::adsr4Level,                M::adsr4,            4,  "level",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::dovixVol,                  M::dovixOscillator,  0,  "vol",                D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    manual    },
    { P::dovixType,                 M::dovixOscillator,  1,  "type",               D::toggle,           "",          0.0f,    1.0f,     1.0f,     manual    },
    { P::dovixSubLevel,             M::dovixOscillator,  2,  "subLevel",           D::decibels,         "dB",        -60.0f,  0.0f,     0.78f,    automated },
    { P::dovixOvertonesLevel,       M::dovixOscillator,  3,  "overtonesLevel",     D::decibels,         "dB",        -60.0f,  0.0f,     0.78f,    automated },
    { P::dovixIntensity,            M::dovixOscillator,  4,  "intensity",          D::decibels,         "dB",        -60.0f,  0.0f,     0.78f,    automated },

    { P::oscillatorPitch,           M::analogOscillator, 0,  "pitch",              D::semitones,        "semi tone", -12.0f,  12.0f,    0.5f,     automated },
    { P::oscillatorOctave,          M::analogOscillator, 1,  "octave",             D::octave,           "oct",       -4.0f,   2.0f,     0.5f,     automated },
    { P::oscillatorVol,             M::analogOscillator, 2,  "vol",                D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    manual    },
    { P::oscillatorWaveType,        M::analogOscillator, 3,  "wavetype",           D::waveType,         "type",      0.0f,    3.0f,     0.0f,     automated },
    { P::oscillatorBypass,          M::analogOscillator, 4,  "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::oscillatorSubOn,           M::analogOscillator, 5,  "subon",              D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::oscillatorSubLevel,        M::analogOscillator, 6,  "sublevel",           D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    manual    },
    { P::oscillatorGlide,           M::analogOscillator, 7,  "glide",              D::percent,          "%",         0.0f,    1.0f,     0.0f,     manual    },

    { P::samplerLoopOn,             M::sampler,          0,  "loop_on",            D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerPitch,              M::sampler,          1,  "pitch",              D::cents,            "cents",     -100.0f, 100.0f,   0.5f,     automated },
    { P::samplerVol,                M::sampler,          2,  "vol",                D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::samplerStart,              M::sampler,          3,  "start",              D::percent,          "%",         0.0f,    1.0f,     0.0f,     automated },
    { P::samplerEnd,                M::sampler,          4,  "end",                D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::samplerLoopStart,          M::sampler,          5,  "loop_start",         D::percent,          "%",         0.0f,    1.0f,     0.0f,     manual    },
    { P::samplerLoopEnd,            M::sampler,          6,  "loop_end",           D::percent,          "%",         0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerAttack,             M::sampler,          7,  "attack",             D::percent,          "%",         0.0f,    1.0f,     0.0f,     automated },
    { P::samplerDecay,              M::sampler,          8,  "decay",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::samplerKeyFollow,          M::sampler,          9,  "keyfollow",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerUseDetectedPitch,   M::sampler,          10, "useDetectedPitch",   D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerSustainMode,        M::sampler,          11, "sustain_mode",       D::steps,            "",          0.0f,    1.0f,     0.0f,     manual    },
    { P::samplerLoopCrossfade,      M::sampler,          12, "cross_fade_amt",     D::percent,          "%",         0.0f,    1.0f,     0.0f,     manual    },
    { P::samplerSnapOn,             M::sampler,          13, "snap_on",            D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerLoopDirection,      M::sampler,          14, "loop_fwdrev",        D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::samplerBypass,             M::sampler,          15, "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },

    { P::limiter2Threshold,         M::limiter2,         0,  "threshold",          D::invertedDecibels, "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::limiter2Bypass,            M::limiter2,         1,  "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter2Width,             M::limiter2,         2,  "width",              D::percent,          "%",         0.0f,    1.0f,     0.0f,     automated },
    { P::limiter2BypassCh0,         M::limiter2,         3,  "bypassCh0",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter2BypassCh1,         M::limiter2,         4,  "bypassCh1",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter2DryWetCh0,         M::limiter2,         5,  "drywetCh0",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::limiter2DryWetCh1,         M::limiter2,         6,  "drywetCh1",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::eq1LowCut,                 M::eq1,              0,  "low_cut",            D::frequency,        "hz",        5.0f,    5000.0f,  0.5f,     automated },
    { P::eq1HighCut,                M::eq1,              1,  "high_cut",           D::frequency,        "hz",        100.0f,  20000.0f, 0.5f,     automated },

    { P::mixerLevelCh1,             M::mixer,            0,  "level_ch1",          D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::mixerLevelCh2,             M::mixer,            1,  "level_ch2",          D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::mixerLevelCh3,             M::mixer,            2,  "level_ch3",          D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::mixerLevelOutput,          M::mixer,            3,  "level_output",       D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    manual    },
    { P::mixerMuteCh1,              M::mixer,            4,  "mute_ch1",           D::toggle,           "on/off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::mixerMuteCh2,              M::mixer,            5,  "mute_ch2",           D::toggle,           "on/off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::mixerMuteCh3,              M::mixer,            6,  "mute_ch3",           D::toggle,           "on/off",    0.0f,    1.0f,     0.0f,     manual    },

    { P::filterCutoff,              M::analogFilter,     0,  "cutoff",             D::frequency,        "hz",        6.0f,    20000.0f, 0.5f,     automated },
    { P::filterResonance,           M::analogFilter,     1,  "res",                D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::filterType,                M::analogFilter,     2,  "type",               D::filterType,       "",          0.0f,    2.0f,     0.0f,     automated },
    { P::filterKeyFollow,           M::analogFilter,     3,  "keyfollow",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::filterBypassCh0,           M::analogFilter,     4,  "bypassCh0",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::filterBypassCh1,           M::analogFilter,     5,  "bypassCh1",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::filterDryWetCh0,           M::analogFilter,     6,  "drywetCh0",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::filterDryWetCh1,           M::analogFilter,     7,  "drywetCh1",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::sidechainAmount,           M::sidechain,        0,  "amount",             D::wholeAmount,      "amt.",      0.0f,    1.0f,     0.5f,     automated },
    { P::sidechainResponse,         M::sidechain,        1,  "response",           D::wholeAmount,      "amt.",      0.0f,    1.0f,     0.5f,     automated },
    { P::sidechainOn,               M::sidechain,        2,  "on",                 D::toggle,           "on/off",    0.0f,    1.0f,     0.5f,     automated },

    { P::distortionDrive,           M::tubeDistortion,   0,  "drive",              D::amount,           "amt",       0.0f,    10.0f,    0.5f,     automated },
    { P::distortionCrunch,          M::tubeDistortion,   1,  "crunch",             D::amount,           "amt",       0.0f,    10.0f,    0.5f,     automated },
    { P::distortionOutputVol,       M::tubeDistortion,   2,  "outputVol",          D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::distortionType,            M::tubeDistortion,   3,  "type",               D::distortionType,   "",          0.0f,    4.0f,     0.0f,     automated },
    { P::distortionLowCut,          M::tubeDistortion,   4,  "lowcut",             D::frequency,        "hz",        6.0f,    20000.0f, 0.5f,     automated },
    { P::distortionHighCut,         M::tubeDistortion,   5,  "highcut",            D::frequency,        "hz",        6.0f,    20000.0f, 0.5f,     automated },
    { P::distortionDryWet,          M::tubeDistortion,   6,  "drywet",             D::wholeAmount,      "amt",       0.0f,    1.0f,     1.0f,     manual    },
    { P::distortionBypassCh0,       M::tubeDistortion,   7,  "bypassCh0",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::distortionBypassCh1,       M::tubeDistortion,   8,  "bypassCh1",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::distortionDryWetCh0,       M::tubeDistortion,   9,  "drywetCh0",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::distortionDryWetCh1,       M::tubeDistortion,   10, "drywetCh1",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::distortionBypass,          M::tubeDistortion,   11, "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },

    { P::vcaLevel,                  M::vca,              0,  "level",              D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },

    { P::compressorSidechainOn,     M::compressor,       0,  "sidechainon",        D::toggle,           "On/Off",    0.0f,    1.0f,     0.5f,     manual    },
    { P::compressorThreshold,       M::compressor,       1,  "threshold",          D::wholeAmount,      "dB",        -60.0f,  6.0f,     0.903f,   automated },
    { P::compressorKnee,            M::compressor,       2,  "knee",               D::percent,          "%",         0.0f,    30.0f,    0.903f,   manual    },
    { P::compressorAttack,          M::compressor,       3,  "attack",             D::time,             "ms",        0.0f,    100.0f,   0.5f,     manual    },
    { P::compressorRelease,         M::compressor,       4,  "release",            D::time,             "ms",        0.005f,  500.0f,   0.5f,     manual    },
    { P::compressorRatio,           M::compressor,       5,  "ratio",              D::ratio,            " : 1",      1.0f,    16.0f,    0.5f,     automated },
    { P::compressorOutGain,         M::compressor,       6,  "outGain",            D::gain,             "dB",        -10.0f,  10.0f,    0.5f,     automated },
    { P::compressorBypass,          M::compressor,       7,  "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::compressorDryWet,          M::compressor,       8,  "drywet",             D::wholeAmount,      "amt",       0.0f,    1.0f,     1.0f,     manual    },
    { P::compressorBypassCh0,       M::compressor,       9,  "bypassCh0",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::compressorBypassCh1,       M::compressor,       10, "bypassCh1",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::compressorDryWetCh0,       M::compressor,       11, "drywetCh0",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::compressorDryWetCh1,       M::compressor,       12, "drywetCh1",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::limiter1Threshold,         M::limiter1,         0,  "threshold",          D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },
    { P::limiter1Bypass,            M::limiter1,         1,  "bypass",             D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter1Width,             M::limiter1,         2,  "width",              D::percent,          "%",         0.0f,    1.0f,     0.0f,     automated },
    { P::limiter1BypassCh0,         M::limiter1,         3,  "bypassCh0",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter1BypassCh1,         M::limiter1,         4,  "bypassCh1",          D::toggle,           "on/off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::limiter1DryWetCh0,         M::limiter1,         5,  "drywetCh0",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::limiter1DryWetCh1,         M::limiter1,         6,  "drywetCh1",          D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },

    { P::outputLevel,               M::output,           0,  "level",              D::decibels,         "dB",        -60.0f,  3.0f,     0.78f,    automated },

    { P::keyboardRetriggerMode,     M::keyboardFollow,   5,  "retrigg_mode",       D::steps,            "type",      0.0f,    3.0f,     0.0f,     automated },
    { P::dovixPhaseResetOn,         M::dovixOscillator,  5,  "phase_reset_on",     D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::oscillatorPhaseResetOn,    M::analogOscillator, 8,  "phase_reset_on",     D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::keyboardGlobalTune,        M::keyboardFollow,   6,  "global_tune",        D::fineSemitones,    "semi tone", -24.0f,  24.0f,    0.5f,     automated },
    { P::eq2LowCut,                 M::eq2,              0,  "low_cut",            D::frequency,        "hz",        5.0f,    5000.0f,  0.5f,     automated },
    { P::eq2HighCut,                M::eq2,              1,  "high_cut",           D::frequency,        "hz",        100.0f,  20000.0f, 0.5f,     automated },
    { P::adsr5Attack,               M::adsr5,            0,  "attack",             D::time,             "sec.",      0.001f,  2.0f,     0.5f,     automated },
    { P::adsr5Decay,                M::adsr5,            1,  "decay",              D::time,             "sec.",      0.0001f, 10.0f,    0.5f,     automated },
    { P::adsr5Sustain,              M::adsr5,            2,  "sustain",            D::percent,          "%",         0.0f,    1.0f,     0.5f,     automated },
    { P::adsr5Release,              M::adsr5,            3,  "release",            D::time,             "sec.",      0.001f,  10.0f,    0.5f,     automated },
    { P::adsr5Level,                M::adsr5,            4,  "level",              D::percent,          "%",         0.0f,    1.0f,     1.0f,     automated },
    { P::adsr1ZeroReset,            M::adsr1,            5,  "zeroReset",          D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::adsr2ZeroReset,            M::adsr2,            5,  "zeroReset",          D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::adsr3ZeroReset,            M::adsr3,            5,  "zeroReset",          D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::adsr4ZeroReset,            M::adsr4,            5,  "zeroReset",          D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::adsr5ZeroReset,            M::adsr5,            5,  "zeroReset",          D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::samplerRetriggerCrossfade, M::sampler,          16, "xfade",              D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::mixerBypassSamplerEnv,     M::mixer,            7,  "bypass_sampler_env", D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::filterBypassSamplerEnv,    M::analogFilter,     8,  "bypass_sampler_env", D::toggle,           "On/Off",    0.0f,    1.0f,     1.0f,     manual    },
    { P::keyboardBpm,               M::keyboardFollow,   7,  "bpm",                D::tempo,            "bpm",       1.0f,    200.0f,   0.59799f, automated },
    { P::keyboardBend,              M::keyboardFollow,   8,  "bend",               D::semitones,        "semi tone", 1.0f,    48.0f,    0.5f,     automated },
    { P::samplerStretchOn,          M::sampler,          17, "stretch_on",         D::toggle,           "On/Off",    0.0f,    1.0f,     0.0f,     manual    },
    { P::samplerStretchLength,      M::sampler,          18, "stretch_length",     D::tempoFactor,      "",          0.0f,    1.0f,     3.0f / 7, manual    },
    { P::samplerStretchSplit,       M::sampler,          19, "stretch_split",      D::split,            "",          0.0f,    1.0f,     0.5f,     manual    },
};
// clang-format on

constexpr bool rowsAreInIndexOrder()
{
    // Compares each row's id with its position. If the rows of adsr1Attack and adsr1Decay changed
    // places, position 5 would hold id 6 and the result would be false. Being constexpr, it runs
    // in the compiler and costs nothing when the plug-in loads.
    for (int i = 0; i < numParameters; ++i)
        if (static_cast<int> (rows[i].id) != i)
            return false;

    return true;
}

// The size is tested first, because with too few rows the loop would read past the end of the
// table, and && stops before that. A new parameter therefore needs three things that agree: its
// id, a row at that same position and a numParameters that counts it. If one is forgotten, the
// build stops here, before a wrong row can be handed out for an id.
static_assert (std::size (rows) == numParameters && rowsAreInIndexOrder());

// Makes the names from the row and its module's descriptor. The key and the display name are
// appended to, not assigned, so info must arrive with both empty; a second call on the same record
// would double them.
void setNames (OMB_ParameterInfo& info, const Row& row, const OMB_ModuleDescriptor& module)
{
    // The name for display, in capitals with its underscores kept: "low_cut" becomes "LOW_CUT".
    // The stretch switch is the exception and reads "STRETCH" instead of "STRETCH_ON". Its key is
    // not affected, because that uses row.name.
    const auto name = row.id == P::samplerStretchOn ? juce::String ("STRETCH") : juce::String (row.name).toUpperCase();

    // The module's parts come first because the row's name alone is ambiguous: "attack" stands in
    // the rows of five envelopes, the sampler and the compressor. The whole key has to be unique,
    // since OMB_ParameterManager files the parameters under it and a second one with the same key
    // would replace the first in its map.
    info.key << module.getLevelName() << "_" << module.getVoiceName() << "_" << module.instanceName << "_" << row.name;
    info.displayName << module.caption << " : " << name;
    // Drops the prefix up to and including the first underscore, so "STRETCH_LENGTH" becomes
    // "LENGTH" and "STRETCH_SPLIT" becomes "SPLIT". The switch's "STRETCH" has no underscore and
    // stays whole, and so do names such as "LOW_CUT" that begin differently.
    info.shortName = name.startsWith ("STRETCH_") ? name.fromFirstOccurrenceOf ("_", false, false) : name;
}
} // namespace

// Copies the row, adds the place and the names from the module's descriptor, and then sets the two
// properties that depend on the id alone and have no column in the table.
OMB_ParameterInfo createParameterInfo (ParameterId id)
{
    OMB_ParameterInfo info;

    // Must come before the table is indexed, as a negative id or one from numParameters upwards
    // would read outside it. The record returned then has an empty key, equal bounds of 0 and the
    // ordinary kind.
    if (! juce::isPositiveAndBelow (static_cast<int> (id), numParameters))
        return info;

    // The id serves as the row number without a search, which the static_assert above makes valid.
    const auto& row = rows[static_cast<int> (id)];
    const auto& module = describeModule (row.module);

    // OMB_ParameterManager goes from a parameter back to its id through this field, both when
    // setting by key and when applying pending points. It must therefore be the id under which the
    // processor finds that same parameter.
    info.index = id;
    info.moduleId = row.module;
    // The level and the module index come from the descriptor, the slot from the row. Together
    // they direct a value to its module, so a module that moves needs a new descriptor but no
    // change to its rows.
    info.level = module.level;
    info.module = module.moduleIndex;
    info.slot = row.slot;
    info.displayType = row.displayType;
    info.unit = row.unit;
    // Copied as they stand in the table. For velocity_level that is -1 to 1, which
    // createParameterRange later turns into -100 to 100 percent.
    info.minimum = row.minimum;
    info.maximum = row.maximum;
    // Stays normalised, because getDefaultValue returns it as it is and resetParameterToDefault
    // passes it straight to setValueAndNotify, which expects 0 to 1.
    info.defaultValue = row.normalisedDefault;
    info.automatable = row.automatable;
    setNames (info, row, module);

    // Relies on the four sampler points having consecutive ids, 41 to 44 in the table: start, end,
    // loop start, loop end. An id placed among them would become a pair as well, though
    // linkSamplerPoints gives it no neighbours. A point moved out of the run would be created as a
    // plain OMB_Parameter, and the unchecked cast in OMB_ParameterManager::getPair would then be
    // wrong for it.
    if (id >= P::samplerStart && id <= P::samplerLoopEnd)
        info.kind = ParameterKind::pair;

    // These three follow the user's settings instead.
    info.excludedFromPreset =
        id == P::keyboardRetriggerMode || id == P::dovixPhaseResetOn || id == P::oscillatorPhaseResetOn;

    // OMB_Parameter keeps its record as a const member, so whatever is to differ for a parameter
    // has to be settled before this point.
    return info;
}
