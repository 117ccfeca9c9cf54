#include "library/folders/SafeFiles.h"

namespace omb
{
namespace
{
bool writeCompletely (const juce::File& file, const std::function<bool (juce::OutputStream&)>& write)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! write (stream))
        return false;

    // A short write leaves no error in the stream, only a file that is too small.
    stream.flush();
    return stream.getStatus().wasOk() && file.getSize() >= stream.getPosition();
}
} // namespace

bool replaceFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    if (target == juce::File() || target.isDirectory() || target.getParentDirectory().createDirectory().failed())
        return false;

    // Its name matches no search of the library, should it ever be left behind.
    const auto draft = target.getSiblingFile ("." + juce::Uuid().toString() + ".tmp");

    if (writeCompletely (draft, write) && moveFile (draft, target))
        return true;

    draft.deleteFile();
    return false;
}

bool replaceFile (const juce::File& target, const juce::MemoryBlock& contents)
{
    return replaceFile (target, [&] (juce::OutputStream& stream)
                        { return contents.isEmpty() || stream.write (contents.getData(), contents.getSize()); });
}

bool replaceFile (const juce::File& target, const juce::XmlElement& document)
{
    const auto text = document.toString();
    return replaceFile (target, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

bool copyFile (const juce::File& source, const juce::File& target)
{
    if (source == target)
        return true;

    if (! source.existsAsFile())
        return false;

    juce::FileInputStream input (source);

    return input.openedOk()
           && replaceFile (target,
                           [&] (juce::OutputStream& stream)
                           {
                               stream.writeFromInputStream (input, -1);
                               return input.getStatus().wasOk() && stream.getPosition() == input.getTotalLength();
                           });
}

bool moveFile (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}

std::filesystem::path toPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}
} // namespace omb
