/*
 * Builds the document of the "Default" preset in memory, without reading any file. The table pairs
 * parameter ids with their starting values. createDefaultPresetXml first lets an OMB_Preset write
 * the root and the info element, then adds one entry for each row of the table. The result has the
 * same form as a preset read from disk, so it can be treated like one.
 */
#include "core/parameters/ParameterInfo.h"
#include "library/presets/PresetDocument.h"

namespace omb
{
namespace
{
using enum ParameterId;

// The values are normalised, from 0 to 1, and not in units such as seconds or decibels. A row
// names its parameter by id, and the key that goes into the document is looked up when the
// document is built, so a changed key needs no change here. Each id has one row; a second row for
// it would add a second entry to the document. A parameter without a row is simply absent from the
// document.
constexpr ParameterValue defaultValues[] {
    { keyboardVelocityLevel, 0.0f },
    { keyboardGlide, 0.42857143f },
    { keyboardCurve, 1.0f },
    { keyboardLegatoOn, 1.0f },
    { keyboardTriggerDelayTime, 0.0f },

    { adsr1Attack, 0.0f },
    { adsr1Decay, 0.179f },
    { adsr1Sustain, 0.0f },
    { adsr1Release, 0.29500002f },
    { adsr1Level, 1.0f },

    { adsr2Attack, 0.10300001f },
    { adsr2Decay, 0.508f },
    { adsr2Sustain, 1.0f },
    { adsr2Release, 0.615f },
    { adsr2Level, 1.0f },

    { adsr3Attack, 0.0f },
    { adsr3Decay, 0.28108108f },
    { adsr3Sustain, 0.0f },
    { adsr3Release, 0.0f },
    { adsr3Level, 0.19500001f },

    { adsr4Attack, 0.0f },
    { adsr4Decay, 0.31300002f },
    { adsr4Sustain, 0.39999998f },
    { adsr4Release, 0.64324325f },
    { adsr4Level, 1.0f },

    { dovixVol, 0.5f },
    { dovixType, 0.0f },
    { dovixSubLevel, 1.0f },
    { dovixOvertonesLevel, 1.0f },
    { dovixIntensity, 0.85314816f },

    { oscillatorPitch, 0.50100005f },
    { oscillatorOctave, 0.59400004f },
    { oscillatorVol, 0.135f },
    { oscillatorWaveType, 0.0f },
    { oscillatorBypass, 1.0f },
    { oscillatorSubOn, 1.0f },
    { oscillatorSubLevel, 1.0f },
    { oscillatorGlide, 1.0f },

    { samplerLoopOn, 0.0f },
    { samplerPitch, 0.5f },
    { samplerVol, 0.642f },
    { samplerStart, 0.0f },
    { samplerEnd, 1.0f },
    { samplerLoopStart, 0.0f },
    { samplerLoopEnd, 1.0f },
    { samplerAttack, 0.0f },
    { samplerDecay, 0.9f },
    { samplerKeyFollow, 0.0f },
    { samplerUseDetectedPitch, 0.0f },
    { samplerSustainMode, 0.0f },
    { samplerLoopCrossfade, 0.0f },
    { samplerSnapOn, 1.0f },
    { samplerLoopDirection, 1.0f },
    { samplerBypass, 1.0f },

    { limiter2Threshold, 0.0f },
    { limiter2Bypass, 1.0f },
    { limiter2Width, 0.0f },
    { limiter2BypassCh0, 1.0f },
    { limiter2BypassCh1, 1.0f },
    { limiter2DryWetCh0, 1.0f },
    { limiter2DryWetCh1, 1.0f },

    { eq1LowCut, 0.0f },
    { eq1HighCut, 1.0f },

    { mixerLevelCh1, 0.0f },
    { mixerLevelCh2, 0.78000003f },
    { mixerLevelCh3, 0.0f },
    { mixerLevelOutput, 0.943f },
    { mixerMuteCh1, 1.0f },
    { mixerMuteCh2, 1.0f },
    { mixerMuteCh3, 1.0f },

    { filterCutoff, 1.0f },
    { filterResonance, 0.0f },
    { filterType, 0.0f },
    { filterKeyFollow, 1.0f },
    { filterBypassCh0, 1.0f },
    { filterBypassCh1, 1.0f },
    { filterDryWetCh0, 0.0f },
    { filterDryWetCh1, 0.0f },

    { sidechainAmount, 0.5f },
    { sidechainResponse, 0.5f },
    { sidechainOn, 0.5f },

    { distortionDrive, 0.5f },
    { distortionCrunch, 0.5f },
    { distortionOutputVol, 0.78f },
    { distortionType, 0.0f },
    { distortionLowCut, 0.0f },
    { distortionHighCut, 1.0f },
    { distortionDryWet, 1.0f },
    { distortionBypassCh0, 1.0f },
    { distortionBypassCh1, 1.0f },
    { distortionDryWetCh0, 0.0f },
    { distortionDryWetCh1, 0.0f },
    { distortionBypass, 0.0f },

    { vcaLevel, 0.0f },

    { compressorSidechainOn, 0.0f },
    { compressorThreshold, 1.0f },
    { compressorKnee, 0.0f },
    { compressorAttack, 0.5f },
    { compressorRelease, 0.5f },
    { compressorRatio, 0.5f },
    { compressorOutGain, 0.5f },
    { compressorBypass, 0.0f },
    { compressorDryWet, 0.0f },
    { compressorBypassCh0, 0.0f },
    { compressorBypassCh1, 0.0f },
    { compressorDryWetCh0, 0.0f },
    { compressorDryWetCh1, 0.0f },

    { limiter1Threshold, 0.78f },
    { limiter1Bypass, 1.0f },
    { limiter1Width, 1.0f },
    { limiter1BypassCh0, 1.0f },
    { limiter1BypassCh1, 1.0f },
    { limiter1DryWetCh0, 1.0f },
    { limiter1DryWetCh1, 1.0f },

    { outputLevel, 0.78f },
};
} // namespace

// Each call builds a new document, which the caller owns and may change without affecting later
// calls.
std::unique_ptr<juce::XmlElement> createDefaultPresetXml()
{
    OMB_Preset identity;
    identity.name = "Default";
    // Fixed rather than generated, so that every document made here has the same identity.
    // PackImporter compares uuids to tell an earlier copy of a preset from another preset, so no
    // other preset should be given this one.
    identity.uuid = "cd0137eb3bb64743b3928d64f40fbee8";

    // The info element is in place before any parameter is added. Preset.cpp relies on that order
    // when it lists presets: it cuts the text at the first parameter and parses what comes before.
    auto document = identity.createXml();

    // The row { adsr1Decay, 0.179f }, for example, adds an entry with the key of adsr1Decay and
    // the value 0.179.
    for (const auto& [id, normalised] : defaultValues)
        addParameterXml (*document, createParameterInfo (id).key, normalised);

    return document;
}
} // namespace omb
