/*
 * Builds a preset document in code from a chain of calls that speak in panel units. The
 * constructor fills a map with a 0-to-1 value for each parameter, taken from the default preset.
 * The chained methods pass real values to set(), which converts them and overwrites the map, so of
 * two calls that touch the same parameter the later one wins. createXml() then writes the map out,
 * with a reference to the chosen sample. Two orders matter: loop() reads the recipe that sample()
 * finds, and fixedPitch() undoes the key follow that sample() turns on.
 */
#include "tools/PresetDesign.h"

#include "core/common/Notes.h"
#include "core/parameters/ParameterInfo.h"
#include "library/presets/PresetDocument.h"
#include "tools/FactorySamples.h"

using enum ParameterId;

namespace
{
constexpr float on = 1.0f, off = 0.0f;
constexpr float silent = -60.0f;
constexpr float wholePercent = 100.0f;

// What an envelope at its full level does.
constexpr float pitchEnvelopeSemitones = 72.0f;
constexpr float filterEnvelopeSemitones = 48.0f;

template <typename Choice>
float toValue (Choice choice)
{
    return static_cast<float> (choice);
}
} // namespace

PresetDesign::PresetDesign (const char* name, const char* uuid)
{
    identity.name = name;
    identity.uuid = uuid;
    const auto defaultPreset = omb::createDefaultPresetXml();

    // The default preset's values are already normalised, so they go into the map as they are and
    // not through set(). A parameter that it does not mention takes the default from its
    // description.
    for (int index = 0; index < numParameters; ++index)
    {
        const auto info = createParameterInfo (ParameterId { index });
        const auto* element = defaultPreset->getChildByAttribute (PresetXml::key, info.key);

        normalisedValues[info.index] = element != nullptr
                                           ? static_cast<float> (element->getDoubleAttribute (PresetXml::value))
                                           : info.defaultValue;
    }

    // At level zero the two envelopes move neither pitch nor filter, until pitchDrop() or
    // filterSweep() raises them.
    set ({ { mixerLevelCh2, silent }, { adsr3Level, 0.0f }, { adsr4Level, 0.0f } });
    set ({ { keyboardLegatoOn, off }, { keyboardGlide, 0.0f } });
}

PresetDesign& PresetDesign::set (std::initializer_list<RealValue> values)
{
    for (const auto& [id, real] : values)
        normalisedValues[id] = createParameterRange (createParameterInfo (id)).convertTo0to1 (real);

    return *this;
}

PresetDesign& PresetDesign::sample (std::string_view name, float decibels)
{
    const auto samples = getFactorySamples();
    const auto found = std::ranges::find (samples, name, &SampleRecipe::name);

    // Thrown before anything is changed, so a wrong name leaves the design as it was.
    if (found == samples.end())
        throw std::invalid_argument ("No installed sample is called " + std::string (name));

    // Points at the list's own entry, which has to outlive this design: loop() and createXml()
    // read it later.
    recipe = &*found;
    return set ({ { mixerLevelCh1, decibels }, { samplerKeyFollow, on } });
}

PresetDesign& PresetDesign::fixedPitch()
{
    return set ({ { samplerKeyFollow, off } });
}

PresetDesign& PresetDesign::lowCut (float hertz)
{
    return set ({ { eq1LowCut, hertz } });
}

PresetDesign& PresetDesign::loop()
{
    // A whole number of cycles, so that the two sides of the seam are in phase.
    const auto cyclesInSample = recipe->seconds * midiNoteToFrequency (recipe->rootNote);
    // Rounds a fraction of the sample to the nearest whole cycle, as a percentage. With 1.5
    // seconds at 110 Hz there are 165 cycles: a quarter is 41.25, rounded to 41 and so 24.85
    // percent, and three quarters become 124 cycles or 75.15 percent, which leaves a loop of 83
    // whole cycles.
    const auto atCycle = [&] (double fraction)
    { return wholePercent * static_cast<float> (std::round (fraction * cyclesInSample) / cyclesInSample); };

    return set ({ { samplerLoopOn, on },
                  { samplerLoopStart, atCycle (0.25) },
                  { samplerLoopEnd, atCycle (0.75) },
                  { samplerLoopCrossfade, 10.0f } });
}

PresetDesign& PresetDesign::stretch (Length length)
{
    // The parameter takes a fraction of the last step: fourTimes gives 5 / 7, about 0.71, and
    // endless gives 1.
    return set ({ { samplerStretchOn, on }, { samplerStretchLength, toValue (length) / toValue (Length::endless) } });
}

PresetDesign& PresetDesign::synth (Wave wave, int octave, float decibels)
{
    return set ({ { oscillatorWaveType, toValue (wave) },
                  { oscillatorOctave, toValue (octave) },
                  { mixerLevelCh2, decibels } });
}

PresetDesign& PresetDesign::pitchDrop (float semitones, float seconds)
{
    // The level is a share of the envelope's full 72 semitones, so a drop of 24 is written as 33.3
    // percent.
    return set ({ { adsr3Level, wholePercent * semitones / pitchEnvelopeSemitones },
                  { adsr3Decay, seconds },
                  { adsr3Release, seconds } });
}

PresetDesign& PresetDesign::dovix (float decibels, float overtonesDecibels)
{
    return set ({ { mixerLevelCh3, decibels }, { dovixOvertonesLevel, overtonesDecibels } });
}

PresetDesign& PresetDesign::envelope (float attack, float decay, float sustainPercent, float release)
{
    // A note lasts as long as its longest envelope, so the filter's must not outlive this one.
    return set ({ { adsr2Attack, attack },
                  { adsr2Decay, decay },
                  { adsr2Sustain, sustainPercent },
                  { adsr2Release, release },
                  { adsr4Release, release } });
}

PresetDesign& PresetDesign::glide (Glide time)
{
    return set ({ { keyboardLegatoOn, on }, { keyboardGlide, toValue (time) } });
}

PresetDesign& PresetDesign::lowPass (float hertz, float resonancePercent)
{
    // These channels count from 0 where the mixer's count from 1, so Ch0 and Ch1 are the sampler
    // and the synth.
    return set ({ { filterCutoff, hertz },
                  { filterResonance, resonancePercent },
                  { filterDryWetCh0, wholePercent },
                  { filterDryWetCh1, wholePercent } });
}

PresetDesign& PresetDesign::filterSweep (float semitones, float seconds)
{
    // A sweep of 12 semitones becomes 25 percent of the envelope's 48. With no sustain, the cutoff
    // is back at its own setting once the decay is over.
    return set ({ { adsr4Level, wholePercent * semitones / filterEnvelopeSemitones },
                  { adsr4Decay, seconds },
                  { adsr4Sustain, 0.0f } });
}

PresetDesign& PresetDesign::distort (Distortion type, float drive, float crunch, float wetPercent, float highCutHertz)
{
    // The effect is switched in when its bypass parameter is on.
    return set ({ { distortionBypass, on },
                  { distortionType, toValue (type) },
                  { distortionDrive, drive },
                  { distortionCrunch, crunch },
                  { distortionDryWetCh0, wetPercent },
                  { distortionDryWetCh1, wetPercent },
                  { distortionHighCut, highCutHertz } });
}

PresetDesign& PresetDesign::duckSynth (float thresholdDecibels, float ratio, float releaseMilliseconds)
{
    return set ({ { compressorBypass, on },
                  { compressorSidechainOn, on },
                  { compressorThreshold, thresholdDecibels },
                  { compressorRatio, ratio },
                  { compressorRelease, releaseMilliseconds },
                  { compressorDryWetCh1, wholePercent } });
}

PresetDesign& PresetDesign::widen (float percent)
{
    // The parameter runs the other way: at its top the sound is mono.
    return set ({ { limiter1Width, wholePercent - percent } });
}

PresetDesign& PresetDesign::output (float decibels)
{
    return set ({ { outputLevel, decibels } });
}

std::unique_ptr<juce::XmlElement> PresetDesign::createXml() const
{
    auto document = identity.createXml();

    for (const auto& [id, normalised] : normalisedValues)
        if (const auto info = createParameterInfo (id); ! info.excludedFromPreset)
            omb::addParameterXml (*document, info.key, normalised);

    if (recipe != nullptr)
    {
        auto* element = document->createNewChildElement (PresetXml::sample);
        element->setAttribute (PresetXml::name, recipe->name);
        element->setAttribute (PresetXml::uuid, recipe->uuid);
        element->setAttribute (PresetXml::note, recipe->rootNote);
    }

    return document;
}
