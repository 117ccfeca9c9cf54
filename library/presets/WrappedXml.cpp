#include "library/presets/WrappedXml.h"

#include "library/folders/SafeFiles.h"

namespace omb
{
namespace
{
constexpr std::string_view magic = "VC2!";
constexpr size_t headerSize = 8;
constexpr juce::int64 maxFileSize = 64 << 20;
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

juce::MemoryBlock wrapXml (const juce::XmlElement& document)
{
    // AudioProcessor::copyXmlToBinary would put an XML declaration in front.
    const auto text = document.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream stream;
    stream.write (magic.data(), magic.size());
    stream.writeInt (static_cast<int> (text.getNumBytesAsUTF8()));
    stream.writeString (text);
    return stream.getMemoryBlock();
}

std::string_view unwrapText (const void* data, size_t size)
{
    if (data == nullptr || size <= headerSize)
        return {};

    const std::string_view bytes (static_cast<const char*> (data), size);
    const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (bytes.data() + magic.size()));

    if (! bytes.starts_with (magic) || length <= 0)
        return {};

    return bytes.substr (headerSize, static_cast<size_t> (length));
}

std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8)
{
    const auto length = static_cast<int> (utf8.size());

    if (utf8.empty() || ! juce::CharPointer_UTF8::isValidString (utf8.data(), length))
        return nullptr;

    const auto text = juce::String::fromUTF8 (utf8.data(), length);
    return isShallow (text) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> unwrapXml (const void* data, size_t size)
{
    return parseUntrustedXml (unwrapText (data, size));
}

bool readDocumentFile (const juce::File& file, juce::MemoryBlock& contents)
{
    return file.getSize() <= maxFileSize && file.loadFileAsData (contents);
}

std::unique_ptr<juce::XmlElement> readWrappedXml (const juce::File& file)
{
    juce::MemoryBlock contents;
    return readDocumentFile (file, contents) ? unwrapXml (contents.getData(), contents.getSize()) : nullptr;
}

bool writeWrappedXml (const juce::File& file, const juce::XmlElement& document)
{
    return replaceFile (file, wrapXml (document));
}
} // namespace omb
