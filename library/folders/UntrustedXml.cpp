#include "library/folders/UntrustedXml.h"

namespace omb
{
namespace
{
constexpr int maxDepth = 32;

enum class Tag
{
    opening,
    closing,
    empty,
    refused
};

/** Reads from behind a '<' to behind its '>'. */
Tag readTag (juce::String::CharPointerType& text)
{
    const auto first = *text;
    juce::juce_wchar quote = 0, previous = 0;

    // Behind "<!" entities are defined, which can expand without end.
    while (first != '!' && *text != 0 && *text != '<')
    {
        const auto character = text.getAndAdvance();

        if (character == quote)
            quote = 0;
        else if (quote == 0 && (character == '"' || character == '\''))
            quote = character;
        else if (quote == 0 && character == '>')
            return first == '/' ? Tag::closing : (previous == '/' || previous == '?' ? Tag::empty : Tag::opening);

        previous = character;
    }

    return Tag::refused;
}

/** JUCE's parser calls itself for every level of a document, until the stack runs out. */
bool isShallow (const juce::String& document)
{
    int depth = 0;

    for (auto text = document.getCharPointer(); ! text.isEmpty();)
    {
        if (text.getAndAdvance() != '<')
            continue;

        const auto tag = readTag (text);
        depth += tag == Tag::opening ? 1 : (tag == Tag::closing ? -1 : 0);

        if (tag == Tag::refused || depth < 0 || depth > maxDepth)
            return false;
    }

    return true;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8)
{
    const auto length = static_cast<int> (utf8.size());

    if (utf8.empty() || ! juce::CharPointer_UTF8::isValidString (utf8.data(), length))
        return nullptr;

    const auto text = juce::String::fromUTF8 (utf8.data(), length);
    return isShallow (text) ? juce::parseXML (text) : nullptr;
}
} // namespace omb
