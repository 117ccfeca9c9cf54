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
constexpr auto draftAgeLimit = std::chrono::hours (1);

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

juce::String toText (const std::filesystem::path& name)
{
#if JUCE_WINDOWS
    return name.c_str();
#else
    return juce::String::fromUTF8 (name.c_str());
#endif
}

/** Only the names are read of all that a large library holds, which the system lists without looking at each file. */
int sweepDrafts (const juce::File& folder, bool recursive)
{
    namespace fs = std::filesystem;

    const auto draftNameLength = makeDraftName (folder).getFileName().length();
    const auto oldest = fs::file_time_type::clock::now() - draftAgeLimit;
    int removed = 0;

    const auto sweep = [&] (const fs::directory_entry& entry)
    {
        std::error_code error;
        const auto name = entry.path().filename();

        if (name.native().size() != (size_t) draftNameLength || name.native().front() != '.'
            || ! isDraftName (toText (name)) || ! entry.is_regular_file (error) || entry.is_symlink (error))
            return;

        // A draft that is written goes on changing; one that has not for long belongs to a save that ended.
        if (const auto modified = entry.last_write_time (error); ! error && modified < oldest)
            removed += fs::remove (entry.path(), error) ? 1 : 0;
    };

    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;

    // Folders that are links lead out of the library, perhaps to a share where others write.
    if (recursive)
        for (fs::recursive_directory_iterator it (toPath (folder), options, error), end; ! error && it != end;
             it.increment (error))
            sweep (*it);
    else
        for (fs::directory_iterator it (toPath (folder), options, error), end; ! error && it != end;
             it.increment (error))
            sweep (*it);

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
