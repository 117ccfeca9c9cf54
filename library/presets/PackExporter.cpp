/*
 * Gathers a bank's files, and the samples that its presets use, into one flat ZIP archive with a
 * manifest. writeTo first collects the files, which gives each its entry name and fills the
 * manifest with sample records; the manifest itself can be added only after that. The target is
 * written last, in one go. Entry names and the manifest build up in the object, so it serves one
 * export.
 */
#include "library/presets/PackExporter.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/Bank.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"

namespace
{
constexpr int compressionLevel = 4;
// Ends the walk where links point at each other in a circle.
constexpr int maxLinksInARow = 8;

/** The folder's own files come first, so that they keep their names against those of its sub-folders. */
juce::Array<juce::File> findFilesBelow (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, true, "*", juce::File::FollowSymlinks::noCycles);
    // False sorts before true, so the folder's own files lead. With bank.png both in the folder
    // and in a sub-folder, the folder's own keeps the name, by which an import knows the cover.
    std::ranges::sort (files, std::less(),
                       [&] (const juce::File& file) { return std::pair (file.getParentDirectory() != folder, file); });
    return files;
}

/** The ZIP writer would store a link as a link, which means nothing elsewhere and which no import accepts. */
juce::File followLinks (juce::File file)
{
    for (int step = 0; step < maxLinksInARow && file.isSymbolicLink(); ++step)
        file = file.getLinkedTarget();

    return file;
}
} // namespace

// The name is the last part of the path: the bank "Bass/Old" is exported as "Old".
PackExporter::PackExporter (const juce::File& bankFolder) : folder (bankFolder), bank (bankFolder.getFileName())
{
    manifest.setAttribute (PackFormat::bankAttribute, bank);
}

PackResult PackExporter::writeTo (const juce::File& target)
{
    if (collectPackFiles (target) == 0)
        return PackResult::noPresets;

    archive.addEntry (std::make_unique<juce::MemoryInputStream> (omb::wrapXml (manifest)).release(), compressionLevel,
                      PackFormat::manifestName, juce::Time::getCurrentTime());

    const auto write = [this] (juce::OutputStream& stream) { return archive.writeToStream (stream, nullptr); };
    return omb::replaceFile (target, write) ? PackResult::exported : PackResult::exportFailed;
}

int PackExporter::collectPackFiles (const juce::File& target)
{
    juce::Array<juce::File> presets;

    for (const auto& file : findFilesBelow (folder))
    {
        // The target may lie in the bank's folder, left by an earlier export, and must not be
        // packed into itself. A link whose target is gone is skipped too.
        if (file == target || ! file.existsAsFile())
            continue;

        addFile (file);

        if (file.getFileExtension() == OMB_FileManager::presetExtension)
            presets.add (file);
    }

    // Samples wait until all the bank's files have their names, so that in a clash the sample is
    // the one renamed.
    for (const auto& preset : presets)
        addSampleOf (preset);

    return presets.size();
}

void PackExporter::addSampleOf (const juce::File& preset)
{
    const auto uuid = omb::readPresetSampleUuid (preset);

    if (! uuid.has_value())
        return;

    auto record = OMB_PersistentStore::getInstance()->getSampleByUuid (*uuid);
    const auto file = OMB_SampleManager::getSampleFile (record);

    if (! file.existsAsFile())
        return;

    const auto entryName = addFile (file);

    if (record.source != OMB_SampleInfo::factorySource)
    {
        record.source = OMB_SampleInfo::packSource;
        record.primaryTag = bank;
        record.local_path = OMB_SampleInfo::makeLocalPath (bank, entryName);
    }
    else
    {
        // A factory sample keeps its folder and changes only its file name: "Kicks/a.wav" stored
        // as b.wav loses five characters and becomes "Kicks/b.wav".
        record.local_path = record.local_path.dropLastCharacters (file.getFileName().length()) + entryName;
    }

    manifest.addChildElement (record.toPropertySet().createXml (PackFormat::sampleElement).release());
}

juce::String PackExporter::addFile (const juce::File& file)
{
    // A new file gets an empty name here, which marks it as not yet added. A sample shared by
    // several presets is thus stored once.
    auto& name = entryNames[file];

    if (name.isNotEmpty())
        return name;

    // An import reads a backslash as a separator.
    name = omb::findFreeName (file.getFileName().replaceCharacter ('\\', '-'), [this] (const juce::String& candidate)
                              { return ! takenNames.contains (candidate.toLowerCase()); });

    takenNames.insert (name.toLowerCase());
    // The builder opens the file when the archive is written, so it must still exist then.
    archive.addFile (followLinks (file), compressionLevel, name);
    return name;
}
