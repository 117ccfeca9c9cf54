#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <functional>

/** Every file that the program replaces goes through here.

    The new contents are written beside the target and take its place only once they are complete, so a full disk or
    a crash leaves the old file as it was. JUCE's own replaceWithData, copyFileTo and moveFileTo do not promise that.
*/
namespace omb
{
constexpr auto draftPrefix = ".";
constexpr auto draftExtension = ".tmp";

/** Creates missing parent folders. The writer returns false to give up.

    A target that is a symbolic link stays one: the file that it names is replaced. */
[[nodiscard]] bool replaceFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

[[nodiscard]] bool replaceFile (const juce::File& target, const juce::MemoryBlock& contents);

/** Writes the document as UTF-8 text. */
[[nodiscard]] bool replaceFile (const juce::File& target, const juce::XmlElement& document);

/** The name of a file that is being written before it takes the place of another. Its name matches no search of
    the library, should it ever be left behind, and only the program makes such names: ".", a uuid, ".tmp". */
juce::File makeDraftName (const juce::File& target);

bool isDraftName (const juce::String& fileName);

/** Succeeds at once when both name the same file. */
[[nodiscard]] bool copyFile (const juce::File& source, const juce::File& target);

/** Renames in one step, within one volume, replacing a file at the target. */
[[nodiscard]] bool moveFile (const juce::File& source, const juce::File& target);

enum class Claim
{
    made,
    taken, ///< Another file has that name.
    failed
};

/** How a file that replaces no other is made (LockedFile::createNew). */
struct NewFileOptions
{
    /** Room kept at the file's start. A full btrfs writes a block again only where room was kept for it. */
    juce::int64 reservedBytes = 0;

    /** On Linux, asks btrfs not to copy the file's blocks when they are written again, which a full disk has no room
        for. Such a file has no data checksums there. */
    bool withoutCopyOnWrite = false;
};

/** Renames within one volume, never over another file. */
[[nodiscard]] Claim moveToNewName (const juce::File& source, const juce::File& target);

/** Writes a file where there is none, never over another. The contents are written beside the target first, so that
    the name holds nothing until they are whole. Creates missing parent folders. The writer returns false to give up. */
[[nodiscard]] Claim writeNewFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

[[nodiscard]] Claim writeNewFile (const juce::File& target, const juce::MemoryBlock& contents);

/** Copies beside the target under a draft's name, for moveToNewName to put in place under that name or another
    beside it. Creates missing parent folders. The draft, or File() where the copy could not be made whole. */
[[nodiscard]] juce::File copyToDraft (const juce::File& source, const juce::File& target);

/** The file's path for the standard library, in the form that the system's own calls take. */
std::filesystem::path toPath (const juce::File&);
} // namespace omb
