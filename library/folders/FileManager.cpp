/*
 * Works out the library's root once, when the singleton is made, and derives the other folders
 * from it. The environment variable goes before the platform's own place. The listings read the
 * disk on each call, so they follow what changes there.
 */
#include "library/folders/FileManager.h"

namespace
{
juce::File findPlatformRoot()
{
#if JUCE_WINDOWS
    const auto stored = juce::WindowsRegistry::getValue (R"(HKEY_LOCAL_MACHINE\Software\OMB\Brontal\installdir)");
    return juce::File (stored.isNotEmpty() ? stored : juce::String (R"(C:\Program Files\OMB\Brontal)"));
#else
    // A relative XDG_DATA_HOME is passed over. An absolute one replaces home, because
    // getChildFile() returns an absolute path as it is: /data leads below /data, but an unset
    // variable leads below .local/share.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return home.getChildFile (dataHome.startsWithChar ('/') ? dataHome : ".local/share").getChildFile ("OMB/Brontal");
#endif
}

juce::File created (const juce::File& folder)
{
    // A failure shows itself when somebody writes there.
    folder.createDirectory();
    return folder;
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (OMB_FileManager)

OMB_FileManager::OMB_FileManager()
    : root (created (findRootFolder())), patches (created (root.getChildFile ("Patches"))),
      samples (root.getChildFile ("Samples"))
{
    // Making the subfolder makes Samples as well. Once Samples exists, a deleted subfolder is not
    // made again here.
    if (! samples.exists())
        getSamplesSubFolder (importedTag);
}

OMB_FileManager::~OMB_FileManager()
{
    // Without this, the singleton would go on handing out the deleted object.
    clearSingletonInstance();
}

juce::File OMB_FileManager::findRootFolder()
{
    const auto chosen = juce::SystemStats::getEnvironmentVariable (rootVariable, {});
    // A relative value counts from the working directory: lib in /work gives /work/lib.
    return chosen.isNotEmpty() ? juce::File::getCurrentWorkingDirectory().getChildFile (chosen) : findPlatformRoot();
}

juce::File OMB_FileManager::getSamplesSubFolder (const juce::String& name) const
{
    return created (samples.getChildFile (name));
}

juce::File OMB_FileManager::getRecordingsFolder() const
{
    return created (root.getChildFile (recordingsName));
}

juce::StringArray OMB_FileManager::getBankNames() const
{
    juce::StringArray names;

    for (const auto& folder :
         patches.findChildFiles (juce::File::findDirectories, true, "*", juce::File::FollowSymlinks::noCycles))
        names.add (folder.getFileName());

    names.sortNatural();
    return names;
}

juce::Array<juce::File> OMB_FileManager::findPresetFiles() const
{
    // Pairs sort by name, and by path where the names are equal. The order goes by character, so
    // Pad 10 comes before Pad 2.
    std::vector<std::pair<juce::String, juce::String>> namesAndPaths;

    for (const auto& file : patches.findChildFiles (juce::File::findFiles, true, juce::String ("*") + presetExtension,
                                                    juce::File::FollowSymlinks::noCycles))
        namesAndPaths.emplace_back (file.getFileName(), file.getFullPathName());

    std::sort (namesAndPaths.begin(), namesAndPaths.end());

    juce::Array<juce::File> files;

    for (const auto& [name, path] : namesAndPaths)
        files.add (juce::File (path));

    return files;
}
