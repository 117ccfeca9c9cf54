#include "library/folders/Leftovers.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"

namespace omb
{
namespace
{
constexpr auto importsPath = "Temp/Import";

// Held by the living import; it gets its name only once it is held, so a sweep never finds it free in between.
constexpr auto holdName = ".import.lock";
constexpr auto newHoldName = ".import.lock.new";

// A save writes its draft from start to end at once, a sample's copy on a slow disk included. One that has not been
// written for this long belongs to a save that ended without finishing it.
const auto draftAgeLimit = juce::RelativeTime::hours (1);

// Where the library has no lock to give, the folder of an import that is still installing may not have changed for
// a while. A day is longer than any import.
const auto unheldImportAgeLimit = juce::RelativeTime::days (1);

bool isUuid (const juce::String& text)
{
    return text.length() == 32 && text.containsOnly ("0123456789abcdef");
}

bool isOlderThan (juce::Time modified, juce::RelativeTime limit)
{
    return juce::Time::getCurrentTime() - modified > limit;
}

/** Another import may make the same folder at the same moment: one that exists counts as made. */
bool createFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    if (folder.getParentDirectory() == folder || ! createFolder (folder.getParentDirectory()))
        return false;

    return folder.createDirectory().wasOk() || folder.isDirectory();
}

int sweepDrafts (const juce::File& folder, bool recursive)
{
    int removed = 0;

    if (! folder.isDirectory())
        return removed;

    for (const auto& entry :
         juce::RangedDirectoryIterator (folder, recursive, "*" + juce::String (draftExtension), juce::File::findFiles,
                                        juce::File::FollowSymlinks::noCycles))
    {
        const auto& file = entry.getFile();

        if (isDraftName (file.getFileName()) && ! file.isSymbolicLink()
            && isOlderThan (entry.getModificationTime(), draftAgeLimit) && file.deleteFile())
            ++removed;
    }

    return removed;
}

int sweepImportFolders (const juce::File& imports)
{
    int removed = 0;

    for (const auto& folder : imports.findChildFiles (juce::File::findDirectories, false, "*"))
    {
        if (! isUuid (folder.getFileName()) || folder.isSymbolicLink())
            continue;

        const auto holdFile = folder.getChildFile (holdName);
        FileLock hold (holdFile);
        const auto outcome = holdFile.existsAsFile() ? hold.tryEnterExisting() : FileLock::Outcome::unavailable;

        if (outcome == FileLock::Outcome::busy
            || (outcome == FileLock::Outcome::unavailable
                && ! isOlderThan (folder.getLastModificationTime(), unheldImportAgeLimit)))
            continue;

        // Nobody holds it now, and nobody will: its import has ended. Windows removes no folder with an open file.
        hold.exit();

        if (folder.deleteRecursively())
            ++removed;
    }

    return removed;
}
} // namespace

ImportFolder::ImportFolder (const juce::File& root)
    : folder (root.getChildFile (importsPath).getChildFile (juce::Uuid().toString())),
      hold (folder.getChildFile (newHoldName))
{
}

// The folder that the imports share stays, so that none of them can find it gone while it makes its own.
ImportFolder::~ImportFolder()
{
    hold.exit();
    folder.deleteRecursively();
}

bool ImportFolder::create()
{
    if (! createFolder (folder))
        return false;

    // Where no lock can be had, the import goes on all the same; the sweep then waits for the folder to be old.
    if (hold.tryEnter (0) == FileLock::Outcome::held
        && ! moveFile (folder.getChildFile (newHoldName), folder.getChildFile (holdName)))
        hold.exit();

    return true;
}

bool ImportFolder::isHoldName (const juce::String& relativePath)
{
    const auto name = relativePath.trimCharactersAtStart ("/");
    return name.equalsIgnoreCase (holdName) || name.equalsIgnoreCase (newHoldName);
}

SweptLeftovers sweepLeftovers (const OMB_FileManager& library)
{
    SweptLeftovers swept;
    swept.drafts = sweepDrafts (library.getRootFolder(), false) + sweepDrafts (library.getPatchesFolder(), true)
                   + sweepDrafts (library.getSamplesFolder(), true);
    swept.importFolders = sweepImportFolders (library.getRootFolder().getChildFile (importsPath));
    return swept;
}
} // namespace omb
