/*
 * Frames XML text as a magic tag, a little-endian byte count and the UTF-8 text. Reading checks
 * the file's size, loads it, cuts out the text and parses that. Writing builds the whole frame in
 * memory before a file is touched.
 */
#include "library/presets/WrappedXml.h"

#include "library/folders/SafeFiles.h"

namespace omb
{
namespace
{
constexpr std::string_view magic = "VC2!";
constexpr size_t headerSize = 8;
constexpr juce::int64 maxFileSize = 64 << 20;
} // namespace

juce::MemoryBlock wrapXml (const juce::XmlElement& document)
{
    // AudioProcessor::copyXmlToBinary would put an XML declaration in front.
    const auto text = document.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream stream;
    stream.write (magic.data(), magic.size());
    stream.writeInt (static_cast<int> (text.getNumBytesAsUTF8()));
    // Adds a terminating zero that the count leaves out: five bytes of text give 4 + 4 + 5 + 1 =
    // 14.
    stream.writeString (text);
    return stream.getMemoryBlock();
}

std::string_view unwrapText (const void* data, size_t size)
{
    if (data == nullptr || size <= headerSize)
        return {};

    const std::string_view bytes (static_cast<const char*> (data), size);
    // In bounds only because shorter input has already returned.
    const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (bytes.data() + magic.size()));

    // Signed, so a count with its top bit set is refused here too.
    if (! bytes.starts_with (magic) || length <= 0)
        return {};

    // substr stops at the end of the data if the count runs past it.
    return bytes.substr (headerSize, static_cast<size_t> (length));
}

std::unique_ptr<juce::XmlElement> unwrapXml (const void* data, size_t size)
{
    return parseUntrustedXml (unwrapText (data, size));
}

bool readDocumentFile (const juce::File& file, juce::MemoryBlock& contents)
{
    // A missing file has size 0 and fails in the load instead.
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

Claim writeNewWrappedXml (const juce::File& file, const juce::XmlElement& document)
{
    return writeNewFile (file, wrapXml (document));
}
} // namespace omb
