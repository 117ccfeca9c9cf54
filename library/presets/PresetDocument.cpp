/*
 * Turns the instrument's current sound into an XML document, and such a document back into sound.
 * Saving starts from the root that the preset creates, then appends the parameters and the sample.
 * Loading works in layers, where the later one wins: fixed values for older presets, the
 * document's elements in their order, fixed values for the fifth envelope, then pending pairs and
 * model settings.
 */
#include "library/presets/PresetDocument.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/ProcessorInterface.h"
#include "core/settings/ModelManager.h"
#include "library/presets/WrappedXml.h"

#include <span>

namespace omb
{
namespace
{
// What older presets lack.
constexpr ParameterValue beforeDocument[] {
    { ParameterId::keyboardTriggerDelayTime, 0.0f },
    { ParameterId::mixerMuteCh1, 1.0f },
    { ParameterId::mixerMuteCh2, 1.0f },
    { ParameterId::mixerMuteCh3, 1.0f },
    { ParameterId::keyboardRetriggerMode, 0.0f },
    { ParameterId::samplerStretchOn, 0.0f },
    { ParameterId::samplerStretchLength, 3.0f / 7.0f },
    { ParameterId::samplerStretchSplit, 0.5f },
    { ParameterId::keyboardGlobalTune, 0.5f },
    { ParameterId::mixerBypassSamplerEnv, 0.0f },
    { ParameterId::filterBypassSamplerEnv, 0.0f },
};

// The fifth envelope is always held wide open.
constexpr ParameterValue afterDocument[] {
    { ParameterId::adsr5Attack, 0.0f },  { ParameterId::adsr5Decay, 1.0f }, { ParameterId::adsr5Sustain, 1.0f },
    { ParameterId::adsr5Release, 1.0f }, { ParameterId::adsr5Level, 1.0f },
};

void setValues (OMB_ParameterManager& parameters, std::span<const ParameterValue> values)
{
    for (const auto& [id, normalised] : values)
        parameters.setParameterValue (id, normalised);
}

// Pair values are deferred here, so a caller has to run applyPendingPairValues after its last
// element. An element without a value attribute sets 0.
void applyParameter (OMB_ParameterManager& parameters, const juce::XmlElement& element)
{
    const auto key = element.getStringAttribute (PresetXml::key);

    // The tempo is the host's.
    if (key != parameters.getParameter (ParameterId::keyboardBpm).info.key)
        parameters.setParameterValueByKey (key, static_cast<float> (element.getDoubleAttribute (PresetXml::value)),
                                           OMB_ParameterManager::Pairs::deferred);
}

// Shared by loading and by readPresetSampleUuid, so that both see "none" for a sample element
// without a uuid.
juce::String getSampleUuid (const juce::XmlElement& sample)
{
    return sample.getStringAttribute (PresetXml::uuid, "none");
}

/** Any note but storedRootNote retunes the sample. */
void applySample (OMB_LevelManagerInterface& engine, const juce::XmlElement& element)
{
    engine.loadSampleByUuid (getSampleUuid (element), element.getIntAttribute (PresetXml::note, 1), true);
}
} // namespace

bool isPresetDocument (const juce::XmlElement* document)
{
    return document != nullptr && document->getTagName().equalsIgnoreCase (PresetXml::root);
}

void addParameterXml (juce::XmlElement& document, const juce::String& key, float normalised)
{
    auto* element = document.createNewChildElement (PresetXml::parameter);
    element->setAttribute (PresetXml::key, key);
    element->setAttribute (PresetXml::value, static_cast<double> (normalised));
}

std::unique_ptr<juce::XmlElement> createPresetXml (OMB_ProcessorInterface& processor, const OMB_Preset& preset)
{
    auto document = preset.createXml();

    // An excluded parameter gets no element, so loading leaves it as it was unless the fixed
    // tables or the model settings set it.
    for (const auto* parameter : processor.getParameters())
        if (! parameter->info.excludedFromPreset)
            addParameterXml (*document, parameter->info.key, parameter->getValue());

    // With no sample there is no element, and loading such a document asks the engine for none.
    // The document takes ownership of the released element.
    if (auto sample = processor.getLevelManager().createSampleXml())
        document->addChildElement (sample.release());

    return document;
}

bool applyPresetXml (OMB_ProcessorInterface& processor, const juce::XmlElement* document, OMB_Preset& preset)
{
    if (! isPresetDocument (document))
        return false;

    auto& parameters = processor.getParameterManager();
    preset.readInfo (*document);
    // Before the loop, so that these values last only where the document is silent:
    // samplerStretchSplit stays at 0.5 without an element, but an element with 0.8 replaces it.
    setValues (parameters, beforeDocument);

    for (const auto* element : document->getChildIterator())
    {
        if (element->hasTagName (PresetXml::parameter))
            applyParameter (parameters, *element);
        else if (element->hasTagName (PresetXml::sample))
            applySample (processor.getLevelManager(), *element);
    }

    // After the loop, so that a stored adsr5Sustain of 0.3 still ends as 1.
    setValues (parameters, afterDocument);
    parameters.applyPendingPairValues();
    processor.getModelManager().applySettingsToParameters();
    return true;
}

// Empty both when the file cannot be read and when it has no sample element. The instrument is not
// touched.
std::optional<juce::String> readPresetSampleUuid (const juce::File& file)
{
    if (const auto document = readWrappedXml (file))
        if (const auto* sample = document->getChildByName (PresetXml::sample))
            return getSampleUuid (*sample);

    return std::nullopt;
}
} // namespace omb
