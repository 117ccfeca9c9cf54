#include "library/presets/PackImporter.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/Bank.h"
#include "library/presets/PackFormat.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"

namespace
{
constexpr auto thirdPartyFolder = "ThirdParty";

/** Keeps a small pack that unpacks to terabytes from filling the disk. Everything is written twice. */
bool fitsOnDisk (const juce::ZipFile& archive, const juce::File& folder)
{
    juce::int64 size = 0;

    for (int index = 0; index < archive.getNumEntries(); ++index)
        size += archive.getEntry (index)->uncompressedSize;

    // A volume that does not know its free space answers 0.
    const auto available = folder.getBytesFreeOnVolume();
    return available == 0 || 2 * size < available;
}

bool copyAllFiles (const juce::File& source, const juce::File& target)
{
    for (const auto& file : source.findChildFiles (juce::File::findFiles, true, "*"))
        if (! omb::copyFile (file, omb::resolveInside (target, file.getRelativePathFrom (source))))
            return false;

    return true;
}

/** A preset that comes in under another file name takes that name inside too, so that the list tells it from the
    user's preset whose name it had, and a save under the name that it shows writes its own file. A preset that replaces
    the pack's own earlier copy keeps the user's favourite mark. Anything else goes in as the pack has it. */
bool installPresetFile (const juce::File& file, const juce::File& target, bool replacesEarlierCopy)
{
    const auto renamed = target.getFileName() != file.getFileName();
    const auto favourite = replacesEarlierCopy && OMB_Preset (target).favourite;
    const auto marksDiffer = replacesEarlierCopy && favourite != OMB_Preset (file).favourite;
    const auto document = renamed || marksDiffer ? omb::readWrappedXml (file) : nullptr;

    if (! omb::isPresetDocument (document.get()))
        return omb::copyFile (file, target);

    for (auto* info : document->getChildWithTagNameIterator (PresetXml::info))
    {
        if (renamed)
            info->setAttribute (PresetXml::name, target.getFileNameWithoutExtension());

        if (marksDiffer)
            info->setAttribute (PresetXml::favourite, favourite ? "1" : "0");
    }

    return omb::writeWrappedXml (target, *document);
}

/** Empty for a file that is no preset, or does not say who it is. */
juce::String readPresetUuid (const juce::File& file)
{
    juce::String uuid;

    if (const auto document = omb::readWrappedXml (file); omb::isPresetDocument (document.get()))
        for (const auto* info : document->getChildWithTagNameIterator (PresetXml::info))
            uuid = info->getStringAttribute (PresetXml::uuid);

    return uuid;
}

/** A preset of the same uuid is this pack's own, from an earlier import. Any other file there is the user's, and
    stays: the pack's goes beside it. */
bool copyPresetFiles (const juce::File& source, const juce::String& patterns, const juce::File& target)
{
    for (const auto& file : source.findChildFiles (juce::File::findFiles, false, patterns))
    {
        const auto uuid = readPresetUuid (file);
        const auto isEarlierCopy = [&] (const juce::File& existing)
        {
            return existing.existsAsFile()
                   && ((uuid.isNotEmpty() && readPresetUuid (existing) == uuid)
                       || existing.hasIdenticalContentTo (file));
        };

        const auto name = omb::findFreeName (file.getFileName(),
                                             [&] (const juce::String& candidate)
                                             {
                                                 const auto existing = omb::resolveInside (target, candidate);
                                                 return ! existing.exists() || isEarlierCopy (existing);
                                             });
        const auto copy = omb::resolveInside (target, name);

        if (! installPresetFile (file, copy, copy.exists()))
            return false;
    }

    return true;
}

/** The pack's cover goes in only where the bank has none, so that the user's own cover stays. Other images are the
    pack's. */
bool copyImages (const juce::File& source, const juce::File& target)
{
    for (const auto& file : source.findChildFiles (juce::File::findFiles, false, "*.bmp;*.png"))
    {
        const auto copy = omb::resolveInside (target, file.getFileName());
        const auto keepsCover = file.getFileName() == omb::bankImageName && copy.exists();

        if (! keepsCover && ! omb::copyFile (file, copy))
            return false;
    }

    return true;
}
} // namespace

PackImporter::PackImporter (OMB_SampleManager& sampleManager)
    : samples (sampleManager), root (OMB_FileManager::getInstance()->getRootFolder()), stagingFolder (root),
      staging (stagingFolder.getFolder())
{
}

PackImporter::~PackImporter() = default;

PackResult PackImporter::install (const juce::File& pack)
{
    if (! unpack (pack))
        return PackResult::importFailed;

    const auto manifest = omb::readWrappedXml (staging.getChildFile (PackFormat::manifestName));

    if (manifest == nullptr)
        return PackResult::manifestMissing;

    bank = manifest->getStringAttribute (PackFormat::bankAttribute);

    if (omb::getBankFolder (bank) == juce::File())
        return PackResult::importFailed;

    if (! createSampleTag())
        return PackResult::sampleFolderFailed;

    const auto samplesInstalled = installSamples (*manifest);
    samples.refreshSampleList();
    return samplesInstalled && installBankFiles() ? PackResult::imported : PackResult::importFailed;
}

bool PackImporter::unpack (const juce::File& pack)
{
    juce::ZipFile archive (pack);

    if (! createStaging() || ! fitsOnDisk (archive, staging))
        return false;

    for (int index = 0; index < archive.getNumEntries(); ++index)
        if (! unpackEntry (archive, index))
            return false;

    return true;
}

// Other imports, of this instrument or another, may be unpacking beside this one.
bool PackImporter::createStaging()
{
    return stagingFolder.create();
}

// ZipFile's own extraction creates symbolic links, and does not check its writes.
bool PackImporter::unpackEntry (juce::ZipFile& archive, int index) const
{
    const auto& entry = *archive.getEntry (index);
    const auto path = entry.filename.replaceCharacter ('\\', '/');
    const auto target = omb::resolveInside (staging, path);

    if (entry.isSymbolicLink || path.startsWithChar ('/') || target == juce::File())
        return false;

    // Nothing reads a file of that name, and it would take the folder from the import that holds it.
    if (omb::ImportFolder::isHoldName (path))
        return true;

    if (path.endsWithChar ('/'))
        return target.createDirectory().wasOk();

    const std::unique_ptr<juce::InputStream> contents (archive.createStreamForEntry (index));

    return omb::replaceFile (target,
                             [&] (juce::OutputStream& stream)
                             {
                                 stream.writeFromInputStream (*contents, entry.uncompressedSize);
                                 return stream.getPosition() == entry.uncompressedSize;
                             });
}

bool PackImporter::createSampleTag() const
{
    if (bank.isEmpty() || ! OMB_PersistentStore::getInstance()->addTagIfMissing (bank))
        return true;

    return omb::resolveInside (OMB_FileManager::getInstance()->getSamplesFolder(), bank).createDirectory().wasOk();
}

bool PackImporter::installSamples (const juce::XmlElement& manifest) const
{
    for (const auto* element : manifest.getChildWithTagNameIterator (PackFormat::sampleElement))
    {
        juce::PropertySet properties;
        properties.restoreFromXml (*element);

        OMB_SampleInfo record;
        record.fromPropertySet (properties);

        if (! samples.installPackSample (record, staging))
            return false;
    }

    return true;
}

bool PackImporter::installBankFiles() const
{
    const auto folder = omb::getBankFolder (bank);

    return folder.createDirectory().wasOk() && copyPresetFiles (staging, "*.veld;*.brontxl", folder)
           && copyAllFiles (staging.getChildFile (thirdPartyFolder), root.getChildFile (thirdPartyFolder))
           && copyImages (staging, folder);
}
