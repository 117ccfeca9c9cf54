#pragma once

#include "library/folders/SafeFiles.h"
#include "library/folders/UntrustedXml.h"

#include <juce_core/juce_core.h>

/** Presets, the host's state and a pack's manifest are all XML inside JUCE's binary wrapper. */
namespace omb
{
juce::MemoryBlock wrapXml (const juce::XmlElement&);

/** The text inside a wrapper, as a view of the same bytes. Empty for anything else. */
std::string_view unwrapText (const void* data, size_t size);

std::unique_ptr<juce::XmlElement> unwrapXml (const void* data, size_t size);

/** False for a file that cannot be read, or is far larger than any document. */
[[nodiscard]] bool readDocumentFile (const juce::File&, juce::MemoryBlock& contents);

std::unique_ptr<juce::XmlElement> readWrappedXml (const juce::File&);
[[nodiscard]] bool writeWrappedXml (const juce::File&, const juce::XmlElement&);

/** Never over another file. */
[[nodiscard]] Claim writeNewWrappedXml (const juce::File&, const juce::XmlElement&);
} // namespace omb
