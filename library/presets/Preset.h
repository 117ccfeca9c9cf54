#pragma once

#include <juce_core/juce_core.h>

/** Who a preset is and where it lies. Its sound stays in the file until the preset manager loads it. */
class OMB_Preset
{
public:
    static constexpr const char* defaultBank = "My Subs";
    static constexpr const char* favouritesTag = "Favorites";

    /** An untitled preset that has no file. */
    OMB_Preset() = default;

    /** A new preset. Its path is empty when the name or the bank could not be that of a file. */
    OMB_Preset (const juce::String& presetName, const juce::String& bankName);

    /** A damaged file gives a preset without name, uuid and version. */
    explicit OMB_Preset (const juce::File&);

    /** The root of a preset document, holding only the info element. */
    std::unique_ptr<juce::XmlElement> createXml() const;

    /** Takes the identity from a preset document, and ignores any other. */
    void readInfo (const juce::XmlElement& document);

    /** The bank, and "Favorites" for a favourite. */
    juce::StringArray getTags() const;

    juce::File getBankImageFile() const;

    juce::File path;
    juce::String name { "Untitled" };
    juce::String uuid { juce::Uuid().toString() };
    juce::String version { "1.0" };
    juce::String bank { defaultBank }; ///< The name of the folder that the file lies in.
    bool favourite = false;
};
