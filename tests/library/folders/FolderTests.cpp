/*
 * Checks on real files where the library keeps its folders, how a file is replaced without a
 * half-written state, and which leftovers a sweep removes. The tests work below libraryFile() or
 * in a TemporaryFolder and look at what is on the disk afterwards, down to the number of files, so
 * that a forgotten draft shows up. Leftovers are told apart by name, place and age, and import
 * folders also by whether a living omb::ImportFolder holds them. Links, a full disk and the place
 * of the root have tests for the platforms concerned.
 */
#include "library/folders/FileManager.h"
#include "library/folders/Leftovers.h"
#include "library/folders/SafeFiles.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
    #include <unistd.h>
#endif

#if JUCE_WINDOWS
    #ifndef WIN32_LEAN_AND_MEAN
        #define WIN32_LEAN_AND_MEAN
    #endif
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #include <windows.h>
#endif

namespace
{
/** JUCE sets the time of files alone on Windows: a folder opens only with backup semantics there. */
bool setFolderTime (const juce::File& folder, juce::Time time)
{
#if JUCE_WINDOWS
    const auto handle = CreateFileW (folder.getFullPathName().toWideCharPointer(), FILE_WRITE_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return false;

    // In 100 ns steps since 1601.
    const auto ticks = (static_cast<juce::uint64> (time.toMilliseconds()) + 11644473600000ull) * 10000ull;
    // The low half comes first, and the cast cuts off the upper bits. For the start of 1970 the
    // sum above is 11644473600000 ms, which makes 116444736000000000 ticks.
    const FILETIME stamp { static_cast<DWORD> (ticks), static_cast<DWORD> (ticks >> 32) };
    // The two null pointers leave the times of creation and last access as they are.
    const auto isSet = SetFileTime (handle, nullptr, nullptr, &stamp) != FALSE;
    CloseHandle (handle);
    return isSet;
#else
    return folder.setLastModificationTime (time);
#endif
}
} // namespace

TEST (LibraryFolders, ANewLibraryGetsItsFolders)
{
    EXPECT_EQ (OMB_FileManager::getInstance()->getRootFolder(), libraryFile());
    EXPECT_TRUE (libraryFile ("Patches").isDirectory());
    EXPECT_TRUE (libraryFile ("Samples/Imported").isDirectory());
}

TEST (LibraryFolders, BanksAreInNaturalOrderAndPresetsOfOneNameAllCount)
{
    for (const auto* path : { "bank 10/x.veld", "Bank 2/x.veld", "acid/Old/Y.veld", "acid/a.veld", "acid/notes.txt" })
        ASSERT_TRUE (libraryFile ("Patches").getChildFile (path).create());

    const auto& folders = *OMB_FileManager::getInstance();
    // Case does not count and numbers compare by value, so "Bank 2" is ahead of "bank 10". "Old"
    // lies inside "acid" but is listed as a bank of its own, under its own name.
    EXPECT_EQ (folders.getBankNames().joinIntoString (","), "acid,Bank 2,bank 10,Old");

    // A folder with a preset's extension must not be taken for a preset.
    ASSERT_TRUE (libraryFile ("Patches/folder.veld").createDirectory());
    juce::StringArray found;

    for (const auto& file : folders.findPresetFiles())
        found.add (file.getParentDirectory().getFileName() + "/" + file.getFileName());

    // Both files called x.veld are listed, since their banks tell them apart, and notes.txt is
    // not. Old/Y.veld comes ahead of acid/a.veld, although it lies one folder deeper.
    EXPECT_EQ (found.joinIntoString (","), "Old/Y.veld,acid/a.veld,Bank 2/x.veld,bank 10/x.veld");
}

TEST (SafeFiles, AWriterThatGivesUpLeavesTheOldFileAndNothingElse)
{
    const TemporaryFolder folder;
    const auto file = folder / "new/state";
    // The folder "new" does not exist yet, so this also shows that replaceFile makes the parent
    // folder.
    ASSERT_TRUE (omb::replaceFile (file, juce::MemoryBlock ("old", 3)));

    // The writer has already written "half" when it returns false: writeString succeeds and its
    // result is negated. The old contents must survive that.
    EXPECT_FALSE (omb::replaceFile (file, [] (juce::OutputStream& stream) { return ! stream.writeString ("half"); }));
    EXPECT_FALSE (omb::copyFile (folder / "missing", file));
    EXPECT_FALSE (omb::copyFile (file, file.getParentDirectory()));

    EXPECT_EQ (file.loadFileAsString(), "old");
    // One file means that the drafts of the failed attempts have gone as well.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (SafeFiles, ANewFileNeverTakesThePlaceOfOneThatAppearsWhileItIsWritten)
{
    const TemporaryFolder folder;
    const auto file = folder / "bank/Deep.veld";

    // Another instance saves under the same name between the look and the move.
    const auto claim = omb::writeNewFile (file,
                                          [&] (juce::OutputStream& stream)
                                          {
                                              // Making the file here is a collision that a look at
                                              // the start cannot see. Only the final move can
                                              // notice it, and it must give way.
                                              EXPECT_TRUE (omb::replaceFile (file, juce::MemoryBlock ("theirs", 6)));
                                              return stream.writeString ("ours");
                                          });

    EXPECT_EQ (claim, omb::Claim::taken);
    EXPECT_EQ (file.loadFileAsString(), "theirs");
    // Here the name is taken from the start, and a caller gets the same answer as for the late
    // collision.
    EXPECT_EQ (omb::writeNewFile (file, juce::MemoryBlock ("again", 5)), omb::Claim::taken);
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);

    EXPECT_EQ (omb::writeNewFile (folder / "bank/Other.veld", juce::MemoryBlock ("ours", 4)), omb::Claim::made);
    EXPECT_EQ ((folder / "bank/Other.veld").loadFileAsString(), "ours");
}

TEST (Leftovers, ADraftGoesOnceItIsOldAndNothingElseOfTheLibraryEver)
{
    const auto yearAgo = juce::Time::getCurrentTime() - juce::RelativeTime::days (365);
    // Only the file name is kept. Each call has to give a different one: the library's root gets
    // an old draft and a new one, and equal names would make them one file.
    const auto draft = [] { return omb::makeDraftName (juce::File()).getFileName(); };
    const auto make = [&] (const juce::String& path, bool old)
    {
        const auto file = libraryFile (path);
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_TRUE (file.replaceWithText ("draft"));

        if (old)
        {
            // Set after the text is written, since writing renews the time.
            EXPECT_TRUE (file.setLastModificationTime (yearAgo));
        }

        return file;
    };

    // Where a save, a settings save and a sample import were cut short: all go.
    const std::array gone { make (draft(), true), make ("Patches/Bank/" + draft(), true),
                            make ("Patches/Bank/Old/" + draft(), true), make ("Samples/Imported/" + draft(), true) };

    // A draft that is still being written, names that the program does not make, and the user's own files stay.
    const std::array kept { make (draft(), false),
                            make ("Patches/Bank/" + draft(), false),
                            make ("Patches/Bank/.0123456789ABCDEF0123456789ABCDEF.tmp", true),
                            make ("Patches/Bank/.0123.tmp", true),
                            make ("Patches/Bank/notes.tmp", true),
                            make ("Patches/Bank/Bass.veld", true),
                            make ("Recordings/" + draft(), true),
                            make ("Models/" + draft(), true),
                            make ("Temp/" + draft(), true) };
    const auto folderNamedLikeADraft = libraryFile ("Samples/" + draft());
    ASSERT_TRUE (folderNamedLikeADraft.createDirectory());
    // As old as the drafts in gone, so that its age is not what keeps it.
    ASSERT_TRUE (setFolderTime (folderNamedLikeADraft, yearAgo));

    // One for each file in gone; a draft deleted elsewhere would raise the count.
    EXPECT_EQ (omb::sweepLeftovers (*OMB_FileManager::getInstance()).drafts, 4);

    for (const auto& file : gone)
        EXPECT_FALSE (file.exists()) << file.getFullPathName();

    for (const auto& file : kept)
        EXPECT_TRUE (file.existsAsFile()) << file.getFullPathName();

    EXPECT_TRUE (folderNamedLikeADraft.isDirectory());
}

TEST (Leftovers, AnImportsFolderGoesOnlyOnceNoLivingImportHoldsIt)
{
    const auto imports = libraryFile ("Temp/Import");
    const auto yearAgo = juce::Time::getCurrentTime() - juce::RelativeTime::days (365);

    // One that is importing now; one whose import was killed; one older than holds; and the user's own folder there.
    omb::ImportFolder live (libraryFile());
    ASSERT_TRUE (live.create());
    ASSERT_TRUE (live.getFolder().getChildFile ("tone.wav").replaceWithText ("unpacked"));

    // Copies a folder with all that an import puts into it, and then lets that import end with the
    // block. The copy has the same files but no living import behind it, like the folder of a
    // process that was killed.
    const auto killed = [&]
    {
        omb::ImportFolder ended (libraryFile());
        EXPECT_TRUE (ended.create());
        const auto copy = imports.getChildFile ("00000000000000000000000000000001");
        EXPECT_TRUE (ended.getFolder().copyDirectoryTo (copy));
        return copy;
    }();

    // This folder and the next are made by hand, without an ImportFolder, so they differ from each
    // other in age only.
    const auto unheldOld = imports.getChildFile ("00000000000000000000000000000002");
    const auto unheldNew = imports.getChildFile ("00000000000000000000000000000003");
    const auto users = imports.getChildFile ("My Pack");

    for (const auto& folder : { unheldOld, unheldNew, users })
        ASSERT_TRUE (folder.createDirectory() && folder.getChildFile ("tone.wav").replaceWithText ("unpacked"));

    // Done last, because putting tone.wav into a folder renews the folder's time.
    for (const auto& folder : { unheldOld, users })
        ASSERT_TRUE (setFolderTime (folder, yearAgo));

    // Two go: the copy left by the ended import, although it is new, and the old folder that
    // nothing holds. "My Pack" is just as old, but its name is not of that kind.
    EXPECT_EQ (omb::sweepLeftovers (*OMB_FileManager::getInstance()).importFolders, 2);
    EXPECT_FALSE (killed.exists());
    EXPECT_FALSE (unheldOld.exists());

    for (const auto& folder : { live.getFolder(), unheldNew, users })
        EXPECT_TRUE (folder.getChildFile ("tone.wav").existsAsFile()) << folder.getFullPathName();
}

#if JUCE_LINUX
TEST (SafeFiles, ALinkedFileIsWrittenThroughAndStaysALink)
{
    const TemporaryFolder folder;
    const auto shared = folder / "shared/Bass.veld";
    ASSERT_TRUE (shared.create());
    ASSERT_TRUE ((folder / "elsewhere").createDirectory());

    // The target goes into the link as it is given, so a relative one counts from the link's own
    // folder: "../../shared/Bass.veld" in Patches/Other leads to shared/Bass.veld.
    const auto link = [&] (const juce::String& path, const juce::String& to)
    {
        const auto file = folder / path;
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_EQ (symlink (to.toRawUTF8(), file.getFullPathName().toRawUTF8()), 0) << path;
        return file;
    };

    // A link by a full path, by one relative to its own folder, a link to a link, and a file in a linked folder.
    const auto direct = link ("Patches/Bank/Bass.veld", shared.getFullPathName());
    const auto relative = link ("Patches/Other/Bass.veld", "../../shared/Bass.veld");
    const auto chained = link ("Patches/Third/Bass.veld", relative.getFullPathName());
    const auto linkedFolder = link ("Patches/Linked", (folder / "shared").getFullPathName());

    // Each file gets its own path as contents, so the text in shared proves that this very write
    // arrived there, and not an earlier one.
    for (const auto& file : { direct, relative, chained, linkedFolder.getChildFile ("Bass.veld") })
    {
        const auto text = file.getFullPathName();
        ASSERT_TRUE (omb::replaceFile (file, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8())));
        EXPECT_EQ (shared.loadFileAsString(), text);
    }

    // The list ends with the linked folder itself, as the file inside it is no link.
    for (const auto& file : { direct, relative, chained, linkedFolder })
        EXPECT_TRUE (file.isSymbolicLink()) << file.getFullPathName();

    // A link to a file that is not there yet makes it where it points, but no folder there; a loop fails.
    const auto dangling = link ("Patches/Bank/New.veld", "../../elsewhere/New.veld");
    EXPECT_TRUE (omb::replaceFile (dangling, juce::MemoryBlock ("new", 3)));
    EXPECT_EQ ((folder / "elsewhere/New.veld").loadFileAsString(), "new");
    EXPECT_FALSE (
        omb::replaceFile (link ("Patches/Bank/Lost.veld", "../../missing/Lost.veld"), juce::MemoryBlock ("x", 1)));
    EXPECT_FALSE ((folder / "missing").exists());
    link ("Patches/Bank/Loop.veld", "Loop2.veld");
    const auto loop = link ("Patches/Bank/Loop2.veld", "Loop.veld");
    EXPECT_FALSE (omb::replaceFile (loop, juce::MemoryBlock ("x", 1)));

    for (const auto& file : { dangling, loop })
        EXPECT_TRUE (file.isSymbolicLink());

    // No draft is left anywhere.
    EXPECT_EQ ((folder / "Patches/Bank").getNumberOfChildFiles (juce::File::findFiles, "*.tmp"), 0);
    // A draft may lie beside the target instead of the link, so this folder counts too.
    EXPECT_EQ ((folder / "shared").getNumberOfChildFiles (juce::File::findFiles, "*.tmp"), 0);
}

TEST (LibraryFolders, WithoutTheVariableTheRootIsInTheUsersDataFolder)
{
    const ScopedEnvironmentVariable noRoot (OMB_FileManager::rootVariable, {});
    // Counts on XDG_DATA_HOME not naming another folder yet, since the second half shows that it
    // decides.
    EXPECT_EQ (OMB_FileManager::findRootFolder(), juce::File ("~/.local/share/OMB/Brontal"));

    const ScopedEnvironmentVariable dataHome ("XDG_DATA_HOME", "/my data");
    EXPECT_EQ (OMB_FileManager::findRootFolder(), juce::File ("/my data/OMB/Brontal"));
}

TEST (SafeFiles, AFullDiskLeavesTheOldFile)
{
    const TemporaryFolder folder;
    ASSERT_TRUE ((folder / "state").replaceWithText ("old"));

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Lowers the soft limit only. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit tiny { 100, usual.rlim_max };
    // Linux sends SIGXFSZ for a write beyond the limit, which by default ends the process.
    // Ignored, it lets the write fail with an error instead, as on a full disk.
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);

    // One size stays in the stream's buffer until the end, and the other does not.
    for (const size_t size : { 1000, 1000000 })
    {
        setrlimit (RLIMIT_FSIZE, &tiny);
        const auto replaced = omb::replaceFile (folder / "state", juce::MemoryBlock (size, true));
        // Lifted before the expectations run, since a test log that goes to a file would come
        // under the limit as well.
        setrlimit (RLIMIT_FSIZE, &usual);

        EXPECT_FALSE (replaced);
        EXPECT_EQ ((folder / "state").loadFileAsString(), "old");
    }

    // Only EXPECTs stand between the change and this line, so a failed one does not skip it.
    std::signal (SIGXFSZ, usualHandler);
}
#endif

#if JUCE_WINDOWS
namespace
{
/** Takes a registry value away for as long as it lives, and then puts back what was there. */
class ScopedRegistryValue
{
public:
    // Reads the value before the body deletes it, and tells a value that was not there from an
    // empty one.
    explicit ScopedRegistryValue (const juce::String& valuePath)
        : path (valuePath),
          previous (juce::WindowsRegistry::valueExists (path) ? std::optional (juce::WindowsRegistry::getValue (path))
                                                              : std::nullopt)
    {
        juce::WindowsRegistry::deleteValue (path);
    }

    ~ScopedRegistryValue()
    {
        if (previous.has_value())
            juce::WindowsRegistry::setValue (path, *previous);
        else
            juce::WindowsRegistry::deleteValue (path);
    }

private:
    // Has to stay ahead of previous: members are initialised in the order of their declaration,
    // and previous is read through path.
    const juce::String path;
    const std::optional<juce::String> previous;
};
} // namespace

// An installer names the root in the registry. Without a name there, the library is where the installer puts it.
TEST (LibraryFolders, WithoutTheVariableTheRegistryNamesTheRoot)
{
    const ScopedEnvironmentVariable noRoot (OMB_FileManager::rootVariable, {});
    const juce::String value = R"(HKEY_LOCAL_MACHINE\Software\OMB\Brontal\installdir)";
    const ScopedRegistryValue installation (value);
    const juce::File usual (R"(C:\Program Files\OMB\Brontal)");

    EXPECT_EQ (OMB_FileManager::findRootFolder(), usual);

    // An empty value counts as none. Writing below HKEY_LOCAL_MACHINE normally takes administrator
    // rights.
    ASSERT_TRUE (juce::WindowsRegistry::setValue (value, juce::String()));
    EXPECT_EQ (OMB_FileManager::findRootFolder(), usual);

    // A root that the user may write to, with a blank and a letter beyond the system's code page in its name.
    const TemporaryFolder folder;
    const auto chosen = folder / juce::String::fromUTF8 ("Biblioth\xc3\xa8que \xce\xb2");
    ASSERT_TRUE (juce::WindowsRegistry::setValue (value, chosen.getFullPathName()));
    EXPECT_EQ (OMB_FileManager::findRootFolder(), chosen);

    // Closes the services that started with another root, so that the next getInstance() takes up
    // the new one.
    TemporaryLibrary::closeServices();
    EXPECT_EQ (OMB_FileManager::getInstance()->getRootFolder(), chosen);
    EXPECT_TRUE (chosen.getChildFile ("Samples/Imported").isDirectory());
    // Closed while the chosen folder and the registry value still exist; both are undone when the
    // test returns.
    TemporaryLibrary::closeServices();
}
#endif
