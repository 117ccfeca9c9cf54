/*
 * Holds a preset's identity: its file, name, uuid, version, bank and favourite mark. One
 * constructor derives the path from a name and a bank; the other starts from a file and fills the
 * rest from its info element. createXml writes such an element for a new document.
 */
#include "library/presets/Preset.h"

#include "library/presets/Bank.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/WrappedXml.h"

namespace
{
/** Listing a library needs only the info element of each file. Where that comes before all the parameters, as this
    program writes it, they are left out: parsing them would take ten times as long as everything else. */
std::unique_ptr<juce::XmlElement> parseWithoutParameters (std::string_view text)
{
    static const auto parameterTag = std::string ("<") + PresetXml::parameter;
    static const auto endTag = std::string ("</") + PresetXml::root + ">";
    const auto headLength = text.find (parameterTag);

    // Without a parameter there is nothing to cut, and a text that ends in anything else, even a
    // line break, may not close as assumed. Both are parsed whole.
    if (headLength == text.npos || ! text.ends_with (endTag))
        return omb::parseUntrustedXml (text);

    // A tag starting with i, in either case, may be an info element after the parameters, which
    // the cut would lose. Reading tag + 1 stays in range, as the text ends with the end tag and so
    // not with "<".
    for (auto tag = headLength; tag != text.npos; tag = text.find ('<', tag + 1))
        if (text[tag + 1] == 'i' || text[tag + 1] == 'I')
            return omb::parseUntrustedXml (text);

    // The cut removes the root's end tag, so it is put back to keep the XML well formed.
    return omb::parseUntrustedXml (std::string (text.substr (0, headLength)) + endTag);
}
} // namespace

OMB_Preset::OMB_Preset (const juce::String& presetName, const juce::String& bankName)
    : path (omb::getPresetFile (omb::getBankFolder (bankName), presetName)), name (presetName), bank (bankName)
{
}

// For a file that cannot be read, name, uuid and version stay empty, while path and bank are still
// set.
OMB_Preset::OMB_Preset (const juce::File& file)
    : path (file), name(), uuid(), version(), bank (file.getParentDirectory().getFileName())
{
    if (juce::MemoryBlock contents; omb::readDocumentFile (file, contents))
        if (const auto document = parseWithoutParameters (omb::unwrapText (contents.getData(), contents.getSize())))
            readInfo (*document);
}

// The favourite mark is not written.
std::unique_ptr<juce::XmlElement> OMB_Preset::createXml() const
{
    auto document = std::make_unique<juce::XmlElement> (PresetXml::root);
    auto* info = document->createNewChildElement (PresetXml::info);
    info->setAttribute (PresetXml::name, name);
    info->setAttribute (PresetXml::uuid, uuid);
    info->setAttribute (PresetXml::version, version);
    return document;
}

void OMB_Preset::readInfo (const juce::XmlElement& document)
{
    if (! omb::isPresetDocument (&document))
        return;

    // With several info elements, the last one wins. A missing uuid reads as "error", not as
    // empty.
    for (const auto* info : document.getChildWithTagNameIterator (PresetXml::info))
    {
        name = info->getStringAttribute (PresetXml::name);
        uuid = info->getStringAttribute (PresetXml::uuid, "error");
        version = info->getStringAttribute (PresetXml::version);
        favourite = info->getBoolAttribute (PresetXml::favourite);
    }
}

juce::StringArray OMB_Preset::getTags() const
{
    return favourite ? juce::StringArray (bank, favouritesTag) : juce::StringArray (bank);
}

juce::File OMB_Preset::getBankImageFile() const
{
    // The file's own folder comes first, since banks at different depths may share a name.
    return path != juce::File() ? path.getSiblingFile (omb::bankImageName) : omb::getBankImageFile (bank);
}
