/*
 * Keeps the list of library samples, loads their audio and changes records and files together.
 * libraryLock, shared by the process, covers changes to store and files; the member lock covers
 * this manager's list, current sample and view state, and is taken second where both are needed.
 * Files enter the library through placeSampleFile, whose callback writes the record. The list is
 * then read again from the store, though installPackSample does not do so.
 */
#include "library/samples/SampleManager.h"

#include "core/common/Notes.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/samples/AudioReading.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/PitchDetector.h"
#include "library/samples/SampleFiles.h"

namespace
{
/** Every instrument in the process shares the library. A change of files and records is one step to the others. */
std::recursive_mutex libraryLock;

OMB_PersistentStore& getStore()
{
    return *OMB_PersistentStore::getInstance();
}

// Asks the store and not the list, so it also sees what another instrument has changed. An empty
// uuid in the answer means that nothing was found.
std::optional<OMB_SampleInfo> findStoredRecord (const juce::String& uuid)
{
    const auto record = getStore().getSampleByUuid (uuid);
    return record.uuid.isNotEmpty() ? std::optional (record) : std::nullopt;
}

/** Makes a copy of the source the file of a record that the library holds. */
bool replaceFileOfRecord (OMB_SampleInfo record, const juce::File& source)
{
    // The callback captures the record by reference, because placeSampleFile sets its local_path
    // just before calling it. The record's former file is not deleted here.
    return omb::placeSampleFile (source, omb::findPlaceUnderTag (record.primaryTag, source.getFileName()), record,
                                 [&] { return getStore().updateSampleInfo (record); });
}

/** False only when the file should have gone and is still there. */
bool deleteUnsharedFile (const OMB_SampleInfo& record)
{
    const auto file = OMB_SampleManager::getSampleFile (record);
    // A file that another record names stays, and that counts as success. So does a path that
    // leads out of Samples, since File() does not exist.
    return ! file.existsAsFile() || omb::isFileOfAnotherSample (file, record.uuid) || file.deleteFile();
}

/** A pack may restore a lost file, and renew one that came with a pack, but never replace anybody else's audio. */
bool reinstallPackSample (const OMB_SampleInfo& stored, const juce::File& source, const juce::File& placeInPack)
{
    const auto file = OMB_SampleManager::getSampleFile (stored);

    if (! file.existsAsFile())
        return replaceFileOfRecord (stored, source);

    const auto isFromThisPack = stored.source == OMB_SampleInfo::packSource && file == placeInPack;
    // True also when the stored audio is kept as it is: the user's own, a sample filed elsewhere
    // since, or a file that another record shares.
    return ! isFromThisPack || omb::isFileOfAnotherSample (file, stored.uuid) || omb::copyFile (source, file);
}

/** What an older library kept for a file of the user's that it had not copied in: the full path of that file, as the
    platform writes one. A record that came with a pack or with the installed library never holds one, whatever its
    path looks like: on Linux every path below Samples looks like a full path. */
bool isLegacyPath (const OMB_SampleInfo& record)
{
    const auto& path = record.local_path;

    // On Linux "/Imported/kick.wav" passes as an absolute path, so the source has to be tested
    // first. JUCE accepts a leading ~ as absolute there too. The last test drops paths that
    // juce::File would write differently.
    return record.source != OMB_SampleInfo::packSource && record.source != OMB_SampleInfo::factorySource
           && juce::File::isAbsolutePath (path) && ! path.startsWithChar ('~')
           && juce::File (path).getFullPathName() == path.replaceCharacter ('/', juce::File::getSeparatorChar());
}
} // namespace

OMB_SampleManager::OMB_SampleManager()
{
    formatManager.registerBasicFormats();
    refreshSampleList();
    // Walks the list, so it has to follow the first refresh.
    migrateExternalSamples();
}

// ---- The list

void OMB_SampleManager::refreshSampleList()
{
    loadLibraryFromStore();
    postMessage (OMB_Message (MessageType::sampleListChanged), PostMode::asynchronous);
}

void OMB_SampleManager::loadLibraryFromStore()
{
    // Keeps the store from being read halfway through another instrument's change.
    const std::scoped_lock libraryGuard (libraryLock);

    auto records = getStore().getAllSamples();
    // Stable, so samples with the same tag keep the order of their rows.
    std::ranges::stable_sort (records, std::less(), &OMB_SampleInfo::primaryTag);

    // Makes itemId equal to the index in the list, which indexOfUuid relies on.
    for (int position = 0; auto& record : records)
        record.itemId = position++;

    // Taken only for the swap, so readers never wait for the database. The old records are freed
    // after the guard is released.
    const std::scoped_lock guard (lock);
    samples.swap (records);
}

int OMB_SampleManager::getNumSamples() const
{
    const std::scoped_lock guard (lock);
    return static_cast<int> (samples.size());
}

std::vector<OMB_SampleInfo> OMB_SampleManager::getSamples() const
{
    const std::scoped_lock guard (lock);
    return samples;
}

OMB_SampleInfo OMB_SampleManager::getSampleInfo (int index) const
{
    // An index out of range gives a default record, whose uuid is empty and whose name is
    // "not-set".
    return findRecord (index).value_or (OMB_SampleInfo());
}

OMB_SampleInfo OMB_SampleManager::getSampleInfoByUuid (const juce::String& uuid) const
{
    return findRecord (uuid).value_or (OMB_SampleInfo());
}

std::optional<int> OMB_SampleManager::indexOfUuid (const juce::String& uuid) const
{
    const auto record = findRecord (uuid);
    return record ? std::optional (record->itemId) : std::nullopt;
}

std::optional<OMB_SampleInfo> OMB_SampleManager::findRecord (int index) const
{
    const std::scoped_lock guard (lock);
    return juce::isPositiveAndBelow (index, samples.size()) ? std::optional (samples[index]) : std::nullopt;
}

std::optional<OMB_SampleInfo> OMB_SampleManager::findRecord (const juce::String& uuid) const
{
    const std::scoped_lock guard (lock);
    const auto found = std::ranges::find (samples, uuid, &OMB_SampleInfo::uuid);
    return found != samples.end() ? std::optional (*found) : std::nullopt;
}

juce::File OMB_SampleManager::getSampleFile (const OMB_SampleInfo& record)
{
    return omb::resolveSamplePath (record.local_path);
}

// ---- Loading

std::shared_ptr<OMB_Sample> OMB_SampleManager::loadSampleFile (const juce::File& file)
{
    // The caller owns the reader that JUCE returns, and gets null for a format it does not know. A
    // file without usable audio still yields a sample, so importers must test hasAudio().
    const std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (file));

    if (reader == nullptr)
        return nullptr;

    return std::make_shared<OMB_Sample> (file.getFileName(), *reader, omb::maxSampleSeconds, file.getFullPathName());
}

std::shared_ptr<OMB_Sample> OMB_SampleManager::loadSampleByIndex (int index)
{
    const auto record = findRecord (index);
    return record ? loadRecord (*record) : nullptr;
}

std::shared_ptr<OMB_Sample> OMB_SampleManager::loadSampleByUuid (const juce::String& uuid)
{
    clearMissingSample();

    // Another instrument may have added or moved the sample since this one read the list.
    const auto stored = findStoredRecord (uuid);

    // A uuid that is not in the list yields an empty path here, so a new sample causes a refresh
    // just as a moved one does.
    if (stored && stored->local_path != getSampleInfoByUuid (uuid).local_path)
        refreshSampleList();

    if (const auto record = findRecord (uuid))
        return loadRecord (*record);

    setMissingSample (uuid);
    return nullptr;
}

std::shared_ptr<OMB_Sample> OMB_SampleManager::loadRecord (const OMB_SampleInfo& record)
{
    const auto file = getSampleFile (record);

    if (! file.existsAsFile())
    {
        setMissingSample (record.uuid);
        return nullptr;
    }

    // A file that exists but cannot be read gives null without being marked as missing.
    auto sample = loadSampleFile (file);

    if (sample != nullptr)
    {
        // Must come before the tuning, because setInfo derives the recorded note from the record's
        // midiNote.
        sample->setInfo (record);
        sample->setRootNote (sample->getRecordedNote());
        setCurrentSample (sample);
    }

    return sample;
}

void OMB_SampleManager::setCurrentSample (std::shared_ptr<OMB_Sample> sample)
{
    const std::scoped_lock guard (lock);
    // After the swap the parameter holds the old sample, which is therefore released only after
    // the lock.
    currentSample.swap (sample);
    viewState = {};
    clearMissingSample();
}

std::shared_ptr<OMB_Sample> OMB_SampleManager::getCurrentSample() const
{
    const std::scoped_lock guard (lock);
    return currentSample;
}

std::unique_ptr<juce::XmlElement> OMB_SampleManager::createSampleXml() const
{
    const auto sample = getCurrentSample();
    return sample != nullptr ? sample->createXml() : nullptr;
}

juce::String OMB_SampleManager::getMissingSampleUuid() const
{
    const std::scoped_lock guard (lock);
    return missingSampleUuid;
}

void OMB_SampleManager::setMissingSample (const juce::String& uuid)
{
    const std::scoped_lock guard (lock);
    missingSampleUuid = uuid;
    missingSample = true;
}

SampleViewState OMB_SampleManager::getViewState() const
{
    const std::scoped_lock guard (lock);
    return viewState;
}

void OMB_SampleManager::setViewState (const SampleViewState& state)
{
    const std::scoped_lock guard (lock);
    viewState = state;
}

// ---- Changing the library

std::shared_ptr<OMB_Sample> OMB_SampleManager::importSampleFile (const juce::String& path)
{
    // Relative paths are refused here, since juce::File expects a full one.
    return juce::File::isAbsolutePath (path) ? importFile (path, {}) : nullptr;
}

// A folder leaves no entry, while a file that cannot be imported leaves a null one. The paths {
// folder, a.wav } give one entry and make nothing current, because only index 0 qualifies.
std::vector<std::shared_ptr<OMB_Sample>> OMB_SampleManager::importSampleFiles (const juce::StringArray& paths,
                                                                               bool makeFirstCurrent)
{
    std::vector<std::shared_ptr<OMB_Sample>> imported;

    for (int index = 0; index < paths.size(); ++index)
    {
        if (juce::File::createFileWithoutCheckingPath (paths[index]).isDirectory())
            continue;

        const auto& sample = imported.emplace_back (importSampleFile (paths[index]));

        if (index == 0 && makeFirstCurrent && sample != nullptr)
            setCurrentSample (sample);
    }

    return imported;
}

std::shared_ptr<OMB_Sample> OMB_SampleManager::importFile (const juce::File& source, const juce::String& givenUuid)
{
    auto sample = loadSampleFile (source);

    if (sample == nullptr || ! sample->hasAudio())
        return nullptr;

    detectPitch (*sample);
    auto record = sample->getInfo();

    // Has to follow detectPitch, which assigns a new uuid. relocateSample passes the old one, so
    // that whatever refers to the lost sample finds it again.
    if (givenUuid.isNotEmpty())
        record.uuid = givenUuid;

    const auto insertRecord = [&]
    {
        // The file may have been given another name than the source, and local_path is known only
        // now. setInfo must come before insertSample, which reads the record from the sample.
        record.name = getSampleFile (record).getFileName();
        sample->setInfo (record);
        return getStore().insertSample (*sample);
    };

    // Decoding and pitch detection come before this lock, so a plain import does not hold up other
    // instruments meanwhile.
    const std::scoped_lock libraryGuard (libraryLock);
    const auto place = omb::findPlaceUnderTag (record.primaryTag, sample->fileName);
    return refreshIf (omb::placeSampleFile (source, place, record, insertRecord)) ? sample : nullptr;
}

void OMB_SampleManager::detectPitch (OMB_Sample& sample)
{
    constexpr int unpitchedNote = 12;
    constexpr double unpitchedFrequency = 16.35;
    constexpr double nudgeOffHalves = 1.5e-8;

    // Without audio the pointer is null, and detect answers 0, which is treated as unpitched
    // below.
    const auto* frames = sample.hasAudio() ? sample.audio.getReadPointer (0) : nullptr;
    const auto frequency = PitchDetector (sample.sampleRate, sample.numSamples).detect (frames);
    auto record = sample.getInfo();

    if (frequency > 0.0f)
    {
        // juce::roundToInt takes halves to the even number, so 60.5 would become 60; the nudge
        // makes it 61. The root frequency stays the measured one, not that of the rounded note.
        sample.setRootNote (juce::roundToInt (frequencyToMidiNote (frequency) + nudgeOffHalves), frequency);
        record.detectedPitch = frequency;
        record.midiNote = juce::String (sample.getRootNote());
    }
    else
    {
        sample.setRootNote (unpitchedNote, static_cast<float> (unpitchedFrequency));
        sample.noPitchDetected = true;
        // midiNote is left empty in this branch.
        record.detectedPitch = unpitchedFrequency;
    }

    // Each call assigns a new uuid, so a sample that already has a row would lose its link to it.
    record.uuid = juce::Uuid().toString();
    sample.setInfo (record);
}

bool OMB_SampleManager::removeSample (const OMB_SampleInfo& record, bool deleteFile)
{
    const std::scoped_lock libraryGuard (libraryLock);

    // The row goes first: it can be put back, and the file cannot.
    if (! getStore().deleteSample (record))
        return false;

    // A file that another record uses stays and still counts as removed. Only a failed deletion
    // gives false, and then the row is inserted again, possibly under a new key.
    const auto isRemoved = ! deleteFile || deleteUnsharedFile (record);

    if (isRemoved)
        clearMissingSample();
    else
        getStore().insertSampleInfo (record);

    refreshSampleList();
    return isRemoved;
}

bool OMB_SampleManager::updateSampleInfo (const OMB_SampleInfo& record)
{
    const std::scoped_lock libraryGuard (libraryLock);
    return refreshIf (getStore().updateSampleInfo (record));
}

bool OMB_SampleManager::relocateSample (const juce::String& uuid, const juce::File& source)
{
    // importFile and refreshSampleList take this lock again on the same thread, which is why it
    // has to be recursive.
    const std::scoped_lock libraryGuard (libraryLock);
    const auto record = findStoredRecord (uuid);

    // With its row gone, the sample is imported afresh under the old uuid.
    if (! record)
        return uuid.isNotEmpty() && importFile (source, uuid) != nullptr;

    // Loaded only to prove that the file holds audio. The stored record keeps its name, note and
    // pitch; just local_path changes.
    const auto sample = loadSampleFile (source);
    return sample != nullptr && sample->hasAudio() && refreshIf (replaceFileOfRecord (*record, source));
}

bool OMB_SampleManager::refileSample (OMB_Sample& sample, const juce::String& name, const juce::String& tag)
{
    const std::scoped_lock libraryGuard (libraryLock);
    const auto old = findStoredRecord (sample.getInfo().uuid);

    if (! old)
        return false;

    // Starts from the stored record, so edits made only in the sample's own copy are not written.
    auto record = *old;
    record.name = name;
    record.primaryTag = tag;

    // From now on reinstallPackSample may renew this file while it lies at the pack's place.
    if (record.source == OMB_SampleInfo::userSource)
        record.source = OMB_SampleInfo::packSource;

    const auto oldFile = getSampleFile (*old);
    // With an unchanged tag the file is its own place: placeSampleFile finds identical audio there
    // and just has the record written.
    const auto place = tag == old->primaryTag ? oldFile : omb::findPlaceUnderTag (tag, oldFile.getFileName());

    if (! omb::placeSampleFile (oldFile, place, record, [&] { return getStore().replaceSample (record); }))
        return false;

    // The old file goes only once the new record is stored, and stays if another record names it.
    if (getSampleFile (record) != oldFile)
        deleteUnsharedFile (*old);

    refreshSampleList();
    // replaceSample may have changed the key, and the refresh the position, so the sample takes
    // its record from the new list.
    sample.setInfo (findRecord (record.uuid).value_or (record));
    return true;
}

bool OMB_SampleManager::installPackSample (const OMB_SampleInfo& packRecord, const juce::File& packFolder)
{
    const auto place = getSampleFile (packRecord);
    // Only the file name counts inside the pack: "/Drums/kick.wav" is looked for as kick.wav
    // directly in packFolder.
    const auto source = omb::resolveInside (packFolder, place.getFileName());

    if (packRecord.uuid.isEmpty() || ! source.existsAsFile())
        return false;

    const std::scoped_lock libraryGuard (libraryLock);

    // A known uuid keeps its stored name, tags and note; at most its file and local_path change.
    if (const auto stored = findStoredRecord (packRecord.uuid))
        return reinstallPackSample (*stored, source, place);

    // A pack cannot make a sample the user's own.
    auto record = packRecord;

    if (record.source != OMB_SampleInfo::factorySource)
        record.source = OMB_SampleInfo::packSource;

    // The list is not refreshed, so getSamples shows the new record only after a later refresh.
    return omb::placeSampleFile (source, place, record, [&] { return getStore().insertSampleInfo (record); });
}

void OMB_SampleManager::migrateExternalSamples()
{
    const std::scoped_lock libraryGuard (libraryLock);
    auto anyMoved = false;

    // Walks a copy of the list. The |= calls replaceFileOfRecord for each match, so one failure
    // does not stop the rest; a record whose source file is gone stays as it is.
    for (const auto& record : getSamples())
        if (isLegacyPath (record) && ! getSampleFile (record).exists())
            anyMoved |= replaceFileOfRecord (record, record.local_path);

    refreshIf (anyMoved);
}

// Hands its argument back, so that callers can refresh and return the result in one expression.
bool OMB_SampleManager::refreshIf (bool hasChanged)
{
    if (hasChanged)
        refreshSampleList();

    return hasChanged;
}
