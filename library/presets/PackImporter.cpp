#include "library/presets/PackImporter.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/presets/Bank.h"
#include "library/presets/PackFormat.h"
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

bool copyMatchingFiles (const juce::File& source, const juce::String& patterns, bool recursive,
                        const juce::File& target)
{
    for (const auto& file : source.findChildFiles (juce::File::findFiles, recursive, patterns))
        if (! omb::copyFile (file, omb::resolveInside (target, file.getRelativePathFrom (source))))
            return false;

    return true;
}
} // namespace

PackImporter::PackImporter (OMB_SampleManager& sampleManager)
    : samples (sampleManager), root (OMB_FileManager::getInstance()->getRootFolder()),
      scratch (root.getChildFile ("Temp")), staging (scratch.getChildFile ("Import/" + juce::Uuid().toString()))
{
}

PackImporter::~PackImporter()
{
    scratch.deleteRecursively();
}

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

bool PackImporter::unpack (const juce::File& pack) const
{
    juce::ZipFile archive (pack);

    if (staging.createDirectory().failed() || ! fitsOnDisk (archive, staging))
        return false;

    for (int index = 0; index < archive.getNumEntries(); ++index)
        if (! unpackEntry (archive, index))
            return false;

    return true;
}

// ZipFile's own extraction creates symbolic links, and does not check its writes.
bool PackImporter::unpackEntry (juce::ZipFile& archive, int index) const
{
    const auto& entry = *archive.getEntry (index);
    const auto path = entry.filename.replaceCharacter ('\\', '/');
    const auto target = omb::resolveInside (staging, path);

    if (entry.isSymbolicLink || path.startsWithChar ('/') || target == juce::File())
        return false;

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

    return folder.createDirectory().wasOk() && copyMatchingFiles (staging, "*.veld;*.brontxl", false, folder)
           && copyMatchingFiles (staging.getChildFile (thirdPartyFolder), "*", true,
                                 root.getChildFile (thirdPartyFolder))
           && copyMatchingFiles (staging, "*.bmp;*.png", false, folder);
}
