#pragma once

#include "core/parameters/ParameterId.h"
#include "library/presets/Preset.h"

#include <optional>

class OMB_ProcessorInterface;

/** The names of a preset document's elements and attributes. */
namespace PresetXml
{
constexpr const char* root = "veldo_preset";

constexpr const char* info = "info";
constexpr const char* name = "name";
constexpr const char* uuid = "uuid";
constexpr const char* version = "product_uuid";
constexpr const char* favourite = "favorited";

constexpr const char* parameter = "parameter";
constexpr const char* key = "uniqueId";
constexpr const char* value = "value";

constexpr const char* sample = "sample";
constexpr const char* note = "note";
} // namespace PresetXml

/** The way from a preset document to the instrument's sound, and back. */
namespace omb
{
struct ParameterValue
{
    ParameterId id;
    float normalised;
};

bool isPresetDocument (const juce::XmlElement*);

/** Appends one parameter element. */
void addParameterXml (juce::XmlElement& document, const juce::String& key, float normalised);

/** The preset's identity with the parameters and the sample that the instrument holds now. */
std::unique_ptr<juce::XmlElement> createPresetXml (OMB_ProcessorInterface&, const OMB_Preset&);

/** Gives the preset the document's identity, and the instrument its sound. False, with nothing changed, for anything
    but a preset document. Only while processing is suspended. */
bool applyPresetXml (OMB_ProcessorInterface&, const juce::XmlElement* document, OMB_Preset&);

/** The uuid of the sample that a preset file refers to, if it refers to any. */
std::optional<juce::String> readPresetSampleUuid (const juce::File&);

/** The sound that the instrument starts from when the library has no presets, or the user asks for a new one. */
std::unique_ptr<juce::XmlElement> createDefaultPresetXml();
} // namespace omb
