#include "library/folders/SafeFiles.h"

#include <cerrno>
#include <fcntl.h>

#if JUCE_WINDOWS
    #include <stdio.h>
#else
    #include <cstdio>
    #include <unistd.h>
#endif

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

/** Writes beside the target under a draft's name: the draft, or File() where it could not be written whole. */
juce::File writeDraft (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    const auto draft = makeDraftName (target);

    if (writeCompletely (draft, write))
        return draft;

    draft.deleteFile();
    return {};
}

/** A writer of the block, for as long as the block lives. */
std::function<bool (juce::OutputStream&)> writerOf (const juce::MemoryBlock& contents)
{
    return [&contents] (juce::OutputStream& stream)
    { return contents.isEmpty() || stream.write (contents.getData(), contents.getSize()); };
}

// More than any chain of links that a user makes, and fewer than the system follows before it gives up.
constexpr int maxLinkSteps = 32;

juce::File toFile (const std::filesystem::path& path)
{
#if JUCE_WINDOWS
    return juce::String (path.wstring().c_str());
#else
    return juce::String::fromUTF8 (path.c_str());
#endif
}

/** The file that a symbolic link finally names, which may not exist yet; the file itself when it is no link. File()
    for a chain of links that does not end. */
juce::File followLinks (const juce::File& file)
{
    std::error_code error;
    auto path = toPath (file);

    if (! std::filesystem::is_symlink (path, error))
        return file;

    if (const auto resolved = std::filesystem::canonical (path, error); ! error)
        return toFile (resolved);

    // A link to a file that is not there yet: the file is made where the link points.
    for (int step = 0; step < maxLinkSteps; ++step)
    {
        if (! std::filesystem::is_symlink (path, error))
            return toFile (path);

        const auto next = std::filesystem::read_symlink (path, error);

        if (error)
            return {};

        path = (next.is_absolute() ? next : path.parent_path() / next).lexically_normal();
    }

    return {};
}
} // namespace

bool replaceFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    // A file that is a link to another, in a bank shared with another machine say, is written through: the link stays
    // and the file that it names gets the new contents. The folder of a file that the link names is never made here.
    const auto place = followLinks (target);
    const auto folder = place.getParentDirectory();

    if (place == juce::File() || (place == target ? folder.createDirectory().failed() : ! folder.isDirectory()))
        return false;

    const auto draft = writeDraft (place, write);

    if (draft == juce::File())
        return false;

    if (moveFile (draft, place))
        return true;

    draft.deleteFile();
    return false;
}

juce::File makeDraftName (const juce::File& target)
{
    return target.getSiblingFile (draftPrefix + juce::Uuid().toString() + draftExtension);
}

bool isDraftName (const juce::String& name)
{
    const auto uuid =
        name.fromFirstOccurrenceOf (draftPrefix, false, false).upToLastOccurrenceOf (draftExtension, false, false);
    return name == draftPrefix + uuid + draftExtension && uuid.length() == 32 && uuid.containsOnly ("0123456789abcdef");
}

bool replaceFile (const juce::File& target, const juce::MemoryBlock& contents)
{
    return replaceFile (target, writerOf (contents));
}

bool replaceFile (const juce::File& target, const juce::XmlElement& document)
{
    const auto text = document.toString();
    return replaceFile (target, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

namespace
{
bool copyWhole (juce::FileInputStream& input, juce::OutputStream& stream)
{
    stream.writeFromInputStream (input, -1);
    return input.getStatus().wasOk() && stream.getPosition() == input.getTotalLength();
}
} // namespace

bool copyFile (const juce::File& source, const juce::File& target)
{
    if (source == target)
        return true;

    if (! source.existsAsFile())
        return false;

    juce::FileInputStream input (source);
    return input.openedOk()
           && replaceFile (target, [&] (juce::OutputStream& stream) { return copyWhole (input, stream); });
}

Claim writeNewFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    if (target.exists())
        return Claim::taken;

    if (target == juce::File() || target.getParentDirectory().createDirectory().failed())
        return Claim::failed;

    const auto draft = writeDraft (target, write);

    if (draft == juce::File())
        return Claim::failed;

    const auto claim = moveToNewName (draft, target);

    if (claim != Claim::made)
        draft.deleteFile();

    return claim;
}

Claim writeNewFile (const juce::File& target, const juce::MemoryBlock& contents)
{
    return writeNewFile (target, writerOf (contents));
}

juce::File copyToDraft (const juce::File& source, const juce::File& target)
{
    juce::FileInputStream input (source);

    if (! source.existsAsFile() || ! input.openedOk() || target == juce::File()
        || target.getParentDirectory().createDirectory().failed())
        return {};

    return writeDraft (target, [&] (juce::OutputStream& stream) { return copyWhole (input, stream); });
}

bool moveFile (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}

Claim moveToNewName (const juce::File& source, const juce::File& target)
{
#if JUCE_WINDOWS
    // The C library's rename on Windows refuses a target that exists.
    if (_wrename (source.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer()) == 0)
        return Claim::made;

    return target.exists() ? Claim::taken : Claim::failed;
#else
    const auto* from = source.getFullPathName().toRawUTF8();
    const auto* to = target.getFullPathName().toRawUTF8();

    #if JUCE_LINUX
    if (renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return Claim::made;

    if (errno != EINVAL && errno != ENOSYS)
        return errno == EEXIST ? Claim::taken : Claim::failed;
    #endif

    // Where the file system cannot rename that way, a link fails on a name that is taken too.
    if (link (from, to) == 0)
        return unlink (from) == 0 ? Claim::made : Claim::failed;

    return errno == EEXIST ? Claim::taken : Claim::failed;
#endif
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
