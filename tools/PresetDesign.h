#pragma once

#include "core/parameters/ParameterId.h"
#include "library/presets/Preset.h"

#include <map>

struct SampleRecipe;

/** Describes a preset in the units of the instrument's panels: decibels, hertz, seconds and percent.

    It starts from the default preset with every source silent and every effect off.
*/
class PresetDesign
{
public:
    enum class Wave
    {
        sine,
        triangle,
        saw,
        square
    };

    enum class Distortion
    {
        dark,
        over,
        grunge,
        tube
    };

    /** The steps of the stretch length. */
    enum class Length
    {
        quarter = 1,
        fourTimes = 5,
        endless = 7
    };

    /** The steps of the glide time: 3/32, 3/16 and 3/8 of a beat. */
    enum class Glide
    {
        quick = 1,
        medium = 2,
        slow = 3
    };

    PresetDesign (const char* name, const char* uuid);

    // The sampler, with one of the installed samples.
    PresetDesign& sample (std::string_view name, float decibels);
    PresetDesign& fixedPitch();
    PresetDesign& lowCut (float hertz);
    PresetDesign& loop();
    PresetDesign& stretch (Length);

    PresetDesign& synth (Wave, int octave, float decibels);
    PresetDesign& pitchDrop (float semitones, float seconds);

    PresetDesign& dovix (float decibels, float overtonesDecibels);

    PresetDesign& envelope (float attack, float decay, float sustainPercent, float release);
    PresetDesign& glide (Glide);

    /** The cutoff is the one at middle C, and follows the keys. */
    PresetDesign& lowPass (float hertz, float resonancePercent);
    PresetDesign& filterSweep (float semitones, float seconds);

    PresetDesign& distort (Distortion, float drive, float crunch, float wetPercent, float highCutHertz);

    /** Pushes the synth down while the sample is loud. */
    PresetDesign& duckSynth (float thresholdDecibels, float ratio, float releaseMilliseconds);

    PresetDesign& widen (float percent);
    PresetDesign& output (float decibels);

    std::unique_ptr<juce::XmlElement> createXml() const;

    OMB_Preset identity;

private:
    struct RealValue
    {
        ParameterId id;
        float value;
    };

    PresetDesign& set (std::initializer_list<RealValue>);

    std::map<ParameterId, float> normalisedValues;
    const SampleRecipe* recipe = nullptr;
};
