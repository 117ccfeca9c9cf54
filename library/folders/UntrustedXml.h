#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace omb
{
/** Null for text that is damaged, or that is made to exhaust the parser. Every document from outside is read so. */
std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8);
} // namespace omb
