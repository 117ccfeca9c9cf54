/*
 * Makes the factory library from code, or brings a library made that way into a root that may
 * already be in use. Generating writes files and records outright, while installing first looks
 * for each item and skips what it finds, so it can be repeated. In both, the tags enter the store
 * before the sample records. The first step that fails ends the run with false, and the steps
 * completed before it are not undone.
 */
#include "tools/InstalledLibrary.h"

#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/Bank.h"
#include "library/presets/Preset.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleFiles.h"
#include "tools/FactoryBank.h"
#include "tools/FactorySamples.h"
#include "tools/TriodeTables.h"

#include <set>

namespace
{
/** Where one of the library's files or folders lies in another library. */
juce::File findCounterpart (const juce::File& file, const juce::File& otherRoot)
{
    return omb::resolveInside (otherRoot, file.getRelativePathFrom (OMB_FileManager::getInstance()->getRootFolder()));
}

// An existing target counts as success whatever it contains, so a file that the user has changed
// is kept.
bool copyIfMissing (const juce::File& source, const juce::File& target)
{
    return target.exists() || omb::copyFile (source, target);
}

bool addTags()
{
    auto& store = *OMB_PersistentStore::getInstance();
    juce::StringArray tags;

    for (const auto& recipe : getFactorySamples())
        tags.addIfNotAlreadyThere (recipe.tag);

    tags.add (OMB_FileManager::importedTag);
    // A false from addTagIfMissing() is accepted if the store has the tag anyway, so only a tag
    // that is still absent counts as a failure.
    return std::ranges::all_of (tags, [&] (const auto& tag)
                                { return store.addTagIfMissing (tag) || store.getTags().contains (tag); });
}

bool installSample (OMB_SampleInfo record, const juce::File& generatedRoot)
{
    auto& store = *OMB_PersistentStore::getInstance();
    const auto usualFile = omb::resolveSamplePath (record.local_path);
    // Derived from the usual path even if the user has moved the sample, as the generated library
    // keeps the usual layout.
    const auto source = findCounterpart (usualFile, generatedRoot);

    // The user may have filed it somewhere else since.
    if (const auto known = store.getSampleByUuid (record.uuid); known.uuid.isNotEmpty())
        return copyIfMissing (source, omb::resolveSamplePath (known.local_path));

    // The lambda refers to the local record, so it inserts it as it stands at the time of the
    // call.
    return omb::placeSampleFile (source, usualFile, record, [&] { return store.insertSampleInfo (record); });
}

/** A preset that the user has renamed or moved is not missing. */
bool installFolder (const juce::File& folder, const juce::File& generatedRoot,
                    const std::set<juce::String>& presetUuids)
{
    const auto files = findCounterpart (folder, generatedRoot).findChildFiles (juce::File::findFiles, false);

    const auto install = [&] (const juce::File& file)
    {
        return (file.hasFileExtension (OMB_FileManager::presetExtension)
                && presetUuids.contains (OMB_Preset (file).uuid))
               || copyIfMissing (file, folder.getChildFile (file.getFileName()));
    };

    // An empty list has to be refused explicitly: all_of is true for no files, and a wrong folder
    // would pass as installed.
    return ! files.isEmpty() && std::ranges::all_of (files, install);
}
} // namespace

bool generateLibrary()
{
    if (! addTags())
        return false;

    for (const auto& recipe : getFactorySamples())
    {
        const auto record = recipe.createRecord();

        // The file is written before its record, so a failed write leaves no record without a
        // sample.
        if (! recipe.writeTo (omb::resolveSamplePath (record.local_path))
            || ! OMB_PersistentStore::getInstance()->insertSampleInfo (record))
            return false;
    }

    return writeFactoryBank (omb::getBankFolder (factoryBankName))
           && writeTriodeTables (OMB_FileManager::getInstance()->getModelsFolder());
}

bool installLibrary (const juce::File& generatedRoot)
{
    const auto& folders = *OMB_FileManager::getInstance();
    std::set<juce::String> presetUuids;

    // Collected from the whole library before any copying, so a factory preset is also recognised
    // in another bank.
    for (const auto& file : folders.findPresetFiles())
        presetUuids.insert (OMB_Preset (file).uuid);

    const auto addSample = [&] (const SampleRecipe& recipe)
    { return installSample (recipe.createRecord(), generatedRoot); };

    // The folders come first, so a generated root without models fails before the store is
    // changed.
    return installFolder (folders.getModelsFolder(), generatedRoot, {})
           && installFolder (omb::getBankFolder (factoryBankName), generatedRoot, presetUuids) && addTags()
           && std::ranges::all_of (getFactorySamples(), addSample);
}
