#include "library/presets/PresetManager.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/processor/ProcessorInterface.h"
#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/presets/Bank.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/WrappedXml.h"

#if JUCE_LINUX
    #include <fcntl.h>
    #include <unistd.h>
#endif

namespace
{
// A selection that no block has taken by then, beyond the length of two blocks, has no audio running behind it.
constexpr int selectionPatienceMilliseconds = 250;

bool isStillInItsFile (const OMB_Preset& entry)
{
    return entry.path.existsAsFile() && OMB_Preset (entry.path).uuid == entry.uuid;
}

bool rewriteInfo (const OMB_Preset& entry, const char* attribute, const juce::String& value)
{
    const auto document = isStillInItsFile (entry) ? omb::readWrappedXml (entry.path) : nullptr;

    if (document == nullptr)
        return false;

    for (auto* info : document->getChildWithTagNameIterator (PresetXml::info))
    {
        info->removeAttribute (attribute);
        info->setAttribute (attribute, value);
    }

    return omb::writeWrappedXml (entry.path, *document);
}

/** A disk that has not been read since the computer started would otherwise be asked for one file at a time, as each
    is read, and with thousands of presets the waits add up to a pause when the browser first opens. This asks for all
    of them at once, so that the reads which follow find them on their way or in memory. It is only a hint: where the
    system offers none, the reads wait as before. */
void announceReads (const juce::Array<juce::File>& files)
{
#if JUCE_LINUX
    for (const auto& file : files)
    {
        if (const auto descriptor = open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            descriptor >= 0)
        {
            posix_fadvise (descriptor, 0, 0, POSIX_FADV_WILLNEED);
            close (descriptor);
        }
    }
#else
    std::ignore = files;
#endif
}
} // namespace

/** Finishes, on the loading thread, the change that startPendingLoad has begun. */
class OMB_PresetManager::OMB_PresetLoadJob final : public juce::ThreadPoolJob
{
public:
    explicit OMB_PresetLoadJob (OMB_PresetManager& owner) : ThreadPoolJob ("Sample Loader"), manager (owner) {}

    JobStatus runJob() override
    {
        if (! shouldExit())
            manager.finishQueuedLoad();

        return jobHasFinished;
    }

private:
    OMB_PresetManager& manager;
};

OMB_PresetManager::OMB_PresetManager (OMB_ProcessorInterface& owner) : processor (owner)
{
    rescanPresets();
    loadFirstPreset();
    updateFilteredList();
}

OMB_PresetManager::~OMB_PresetManager()
{
    stopTimer();

    // Without a time limit: the pool would kill a job that is still working on this object.
    pool.removeAllJobs (true, -1);
}

// ---- The list

void OMB_PresetManager::rescanPresets()
{
    filteredPresets.clear();
    presets.reset();
    postMessage (OMB_Message (MessageType::presetsRescanned), PostMode::asynchronous);
}

void OMB_PresetManager::updateFilteredList()
{
    if (presets.has_value())
        filterList();

    sendActionMessage (filteredListChanged);
}

void OMB_PresetManager::readListIfStale() const
{
    if (presets.has_value())
        return;

    presets.emplace();
    readBankLabels();
    const auto files = OMB_FileManager::getInstance()->findPresetFiles();
    announceReads (files);

    for (const auto& file : files)
        presets->emplace_back (file);

    filterList();
}

void OMB_PresetManager::readBankLabels() const
{
    bankLabels.clear();

    for (const auto& bank : omb::findBanks())
        bankLabels[bank.folder.getFullPathName()] = bank.label;
}

juce::String OMB_PresetManager::getBankLabel (const OMB_Preset& preset) const
{
    readListIfStale();
    const auto found = bankLabels.find (preset.path.getParentDirectory().getFullPathName());
    return preset.path != juce::File() && found != bankLabels.end() ? found->second : preset.bank;
}

void OMB_PresetManager::filterList() const
{
    filteredPresets.clear();

    for (const auto& preset : *presets)
        if (matchesSelectedTags (preset))
            filteredPresets.push_back (&preset);
}

// By the label rather than the name, so that a tag shows one bank of a name and not all of them.
bool OMB_PresetManager::matchesSelectedTags (const OMB_Preset& preset) const
{
    return selectedTags.isEmpty() || isTagSelected (getBankLabel (preset))
           || (preset.favourite && isTagSelected (OMB_Preset::favouritesTag));
}

const std::vector<const OMB_Preset*>& OMB_PresetManager::getFilteredPresets() const
{
    readListIfStale();
    return filteredPresets;
}

int OMB_PresetManager::getNumFilteredPresets() const
{
    return static_cast<int> (getFilteredPresets().size());
}

const OMB_Preset* OMB_PresetManager::getFilteredPreset (int index) const
{
    return index >= 0 && index < getNumFilteredPresets() ? filteredPresets[static_cast<size_t> (index)] : nullptr;
}

int OMB_PresetManager::getCurrentFilteredIndex() const
{
    const auto& entries = getFilteredPresets();
    const auto found = std::ranges::find (entries, getCurrentPreset().uuid, &OMB_Preset::uuid);
    return found != entries.end() ? static_cast<int> (found - entries.begin()) : -1;
}

void OMB_PresetManager::addSelectedTag (const juce::String& tag)
{
    selectedTags.addIfNotAlreadyThere (tag);
    updateFilteredList();
}

void OMB_PresetManager::removeSelectedTag (const juce::String& tag)
{
    selectedTags.removeString (tag);
    updateFilteredList();
}

juce::StringArray OMB_PresetManager::getBankNames() const
{
    return OMB_FileManager::getInstance()->getBankNames();
}

juce::StringArray OMB_PresetManager::getTagNames() const
{
    juce::StringArray names;

    for (const auto& bank : getBanks())
        names.add (bank.label);

    names.add (OMB_Preset::favouritesTag);
    return names;
}

bool OMB_PresetManager::createBankFolder (const juce::String& name)
{
    const auto folder = omb::getBankFolder (name);

    if (name.isEmpty() || folder == juce::File() || ! folder.createDirectory().wasOk())
        return false;

    // A nested bank of that name is now told apart from the new one.
    if (presets.has_value())
        readBankLabels();

    return true;
}

// ---- Choosing

int OMB_PresetManager::selectFilteredPreset (int index)
{
    const auto current = getCurrentFilteredIndex();

    if (const auto* entry = getFilteredPreset (index); entry != nullptr && index != current)
    {
        const juce::ScopedLock scope (identityLock);
        selection = *entry;
        loadPending = true;
        startTimer (selectionPatienceMilliseconds);
    }

    return current;
}

void OMB_PresetManager::selectAdjacentPreset (bool previous)
{
    const auto count = getNumFilteredPresets();
    const auto current = getCurrentFilteredIndex();

    if (count > 0)
        selectFilteredPreset (current < 0 ? 0 : (current + count + (previous ? -1 : 1)) % count);
}

void OMB_PresetManager::timerCallback()
{
    // While blocks come, they start the selection themselves, between a fade out and a fade in.
    if (haveBlocksStopped())
        startPendingLoad();

    if (! loadPending)
        stopTimer();
}

bool OMB_PresetManager::haveBlocksStopped() const
{
    // A host may ask for two blocks at once and then wait for as long as both last, and a block may be late.
    const auto sinceLastBlock = juce::Time::getMillisecondCounterHiRes() - lastBlockTime;
    return sinceLastBlock > selectionPatienceMilliseconds + 2.0 * lastBlockLength;
}

std::optional<OMB_Preset> OMB_PresetManager::takeSelection()
{
    const juce::ScopedLock scope (identityLock);
    loadPending = false;
    return std::exchange (selection, std::nullopt);
}

// ---- Editing

bool OMB_PresetManager::deletePreset (OMB_Preset entry)
{
    finishQueuedLoad();
    const auto deleted = isStillInItsFile (entry) && entry.path.deleteFile();
    rescanPresets();

    if (deleted && entry.uuid == getCurrentPreset().uuid)
        loadFirstPreset();

    updateFilteredList();
    return deleted;
}

bool OMB_PresetManager::renamePreset (OMB_Preset entry, const juce::String& newName)
{
    const auto target = omb::getPresetFile (entry.path.getParentDirectory(), newName);

    if (target == juce::File() || (target != entry.path && target.exists()))
        return false;

    // No load may look for the file while it moves.
    const juce::ScopedLock scope (changeLock);
    finishQueuedLoad();

    if (! rewriteInfo (entry, PresetXml::name, newName))
        return false;

    if (! omb::moveFile (entry.path, target))
    {
        rewriteInfo (entry, PresetXml::name, entry.name);
        return false;
    }

    followRename (entry, newName, target);
    rescanPresets();
    updateFilteredList();
    return true;
}

void OMB_PresetManager::followRename (const OMB_Preset& entry, const juce::String& newName, const juce::File& newPath)
{
    const juce::ScopedLock scope (identityLock);

    if (currentPreset.uuid == entry.uuid)
        currentPreset.name = newName;

    // Or a save under the new name would make the old file again.
    if (currentPreset.path == entry.path)
        currentPreset.path = newPath;

    if (selection.has_value() && selection->path == entry.path)
        selection->path = newPath;
}

bool OMB_PresetManager::setPresetFavorite (const OMB_Preset& entry, bool favourite)
{
    if (! rewriteInfo (entry, PresetXml::favourite, favourite ? "1" : "0"))
        return false;

    if (presets.has_value())
        if (const auto listed = std::ranges::find (*presets, entry.path, &OMB_Preset::path); listed != presets->end())
            listed->favourite = favourite;

    return true;
}

bool OMB_PresetManager::savePreset (const OMB_Preset& preset)
{
    return writePreset (preset, Replacing::agreed);
}

bool OMB_PresetManager::writePreset (const OMB_Preset& preset, Replacing replacing)
{
    const juce::ScopedLock scope (changeLock);
    finishQueuedLoad();
    const auto document = omb::createPresetXml (processor, preset);

    // The document of a sound carries no mark, which is the file's own.
    if (preset.favourite)
        document->getChildByName (PresetXml::info)->setAttribute (PresetXml::favourite, "1");

    // Where nobody agreed to replace a file, another instance may still have made one of that name since the look.
    if (replacing == Replacing::agreed ? ! omb::writeWrappedXml (preset.path, *document)
                                       : omb::writeNewWrappedXml (preset.path, *document) != omb::Claim::made)
        return false;

    rescanPresets();
    return true;
}

bool OMB_PresetManager::saveNewPreset (const juce::String& name, const juce::String& bank, Replacing replacing)
{
    const auto current = getCurrentPresetWithItsFile();
    const auto isOwnBank = bank == current.bank && current.path != juce::File();
    return saveNewPreset (name, isOwnBank ? current.path.getParentDirectory() : omb::getBankFolder (bank), replacing);
}

juce::File OMB_PresetManager::getSaveTarget (const juce::String& name, const juce::File& bankFolder)
{
    const auto current = getCurrentPresetWithItsFile();
    const auto isOwnFile =
        name == current.name && current.path != juce::File() && current.path.getParentDirectory() == bankFolder;

    return isOwnFile ? current.path : omb::getPresetFile (bankFolder, name);
}

std::optional<OMB_Preset> OMB_PresetManager::findPresetInTheWay (const juce::String& name, const juce::File& bankFolder)
{
    const auto target = getSaveTarget (name, bankFolder);

    if (target == getCurrentPreset().path || ! target.existsAsFile())
        return std::nullopt;

    return OMB_Preset (target);
}

bool OMB_PresetManager::saveNewPreset (const juce::String& name, const juce::File& bankFolder, Replacing replacing)
{
    // From the look at the folder to the write, no load or other save of this instance comes between.
    const juce::ScopedLock scope (changeLock);

    OMB_Preset preset;
    preset.name = name;
    preset.bank = bankFolder.getFileName();
    preset.path = getSaveTarget (name, bankFolder);
    const auto isOwnFile = preset.path != juce::File() && preset.path == getCurrentPreset().path;

    if (! isOwnFile && replacing == Replacing::nothing && preset.path.exists())
        return false;

    // As the file has it now: the preset may have been starred since it was loaded.
    preset.favourite = isOwnFile && OMB_Preset (preset.path).favourite;

    if (! writePreset (preset, isOwnFile ? Replacing::agreed : replacing))
        return false;

    setCurrentPreset (preset);
    updateFilteredList();
    return true;
}

// ---- Loading

OMB_Preset OMB_PresetManager::getCurrentPreset() const
{
    const juce::ScopedLock scope (identityLock);
    return currentPreset;
}

OMB_Preset OMB_PresetManager::getCurrentPresetWithItsFile()
{
    const auto current = getCurrentPreset();

    if (const juce::ScopedLock scope (identityLock); isCurrentPlaced)
        return currentPreset;

    readListIfStale();
    const auto own = std::ranges::find (*presets, current.uuid, &OMB_Preset::uuid);
    const juce::ScopedLock scope (identityLock);

    // Unless another preset has become current meanwhile. The mark is the file's, and may have changed since the state
    // was taken.
    if (! std::exchange (isCurrentPlaced, true) && currentPreset.uuid == current.uuid && own != presets->end())
    {
        currentPreset.path = own->path;
        currentPreset.bank = own->bank;
        currentPreset.favourite = own->favourite;
    }

    return currentPreset;
}

void OMB_PresetManager::setCurrentPreset (const OMB_Preset& preset, bool isPlaced)
{
    const juce::ScopedLock scope (identityLock);
    currentPreset = preset;
    isCurrentPlaced = isPlaced;
}

void OMB_PresetManager::loadFirstPreset()
{
    const auto first = OMB_FileManager::getInstance()->findPresetFiles().getFirst();

    if (omb::isPresetDocument (omb::readWrappedXml (first).get()))
        loadPreset (OMB_Preset (first));
    else
        loadDefaultPreset();
}

void OMB_PresetManager::loadPreset (const OMB_Preset& entry)
{
    changeNow ([&] { applyFile (entry); });
}

// A new sound has no file of its own until it is saved.
void OMB_PresetManager::loadDefaultPreset()
{
    changeNow ([this] { applyDocument (omb::createDefaultPresetXml().get(), {}); });
}

void OMB_PresetManager::restoreFromState (const void* data, int size)
{
    if (const auto state = omb::unwrapXml (data, static_cast<size_t> (std::max (size, 0))))
        for (const auto* document : state->getChildWithTagNameIterator (PresetXml::root))
            restoreDocument (*document);
}

// The state holds the sound without its file, which is looked for only once it is needed: reading the library takes
// as long as reading every preset in it, and a host may restore many instances at once.
void OMB_PresetManager::restoreDocument (const juce::XmlElement& document)
{
    changeNow (
        [&]
        {
            OMB_Preset preset;
            omb::applyPresetXml (processor, &document, preset);
            setCurrentPreset (preset, false);
        });
}

std::unique_ptr<juce::XmlElement> OMB_PresetManager::getStateXml()
{
    const juce::ScopedLock scope (changeLock);

    // Between the beginning of a change and its job, the old preset has already lost its sample.
    finishQueuedLoad();
    return omb::createPresetXml (processor, getCurrentPreset());
}

void OMB_PresetManager::blockRendered (double seconds) noexcept
{
    lastBlockTime = juce::Time::getMillisecondCounterHiRes();
    lastBlockLength = 1000.0 * seconds;
}

bool OMB_PresetManager::startPendingLoad()
{
    const juce::ScopedTryLock scope (changeLock);

    if (! scope.isLocked() || loadQueued || ! loadPending.exchange (false))
        return false;

    beginPresetChange();
    loadQueued = true;
    pool.addJob (std::make_unique<OMB_PresetLoadJob> (*this).release(), true);
    return true;
}

void OMB_PresetManager::finishQueuedLoad()
{
    const juce::ScopedLock scope (changeLock);

    if (! std::exchange (loadQueued, false))
        return;

    if (const auto entry = takeSelection())
        applyFile (*entry);

    endPresetChange();
}

void OMB_PresetManager::changeNow (const std::function<void()>& load)
{
    const juce::ScopedLock scope (changeLock);
    takeSelection();

    // A change whose job has not run yet is taken over, and the job finds nothing left to do.
    if (! std::exchange (loadQueued, false))
        beginPresetChange();

    load();
    endPresetChange();
}

void OMB_PresetManager::beginPresetChange()
{
    processor.setProcessingSuspended (true);
    processor.getLevelManager().clearSampler (false);
    postMessage (OMB_Message (MessageType::presetChangeBegan), PostMode::both);
}

void OMB_PresetManager::endPresetChange()
{
    // A note-off that came while processing was suspended is lost, and its note would stay held for good. The reset
    // silences held notes anyway.
    processor.getLevelManager().allNotesOff();
    processor.getLevelManager().resetModules();
    postMessage (OMB_Message (MessageType::presetChangeEnded), PostMode::both);
    processor.setProcessingSuspended (false);
}

void OMB_PresetManager::applyFile (const OMB_Preset& entry)
{
    juce::MemoryBlock contents;

    if (! omb::readDocumentFile (entry.path, contents))
        return;

    OMB_Preset preset;
    preset.bank = entry.bank;
    preset.path = entry.path;
    applyDocument (omb::unwrapXml (contents.getData(), contents.getSize()).get(), preset);
}

// A file that holds no preset still becomes current, untitled, over the values that the parameters had. It is not that
// preset's own file, so that a save under the name offered never takes its place unasked.
void OMB_PresetManager::applyDocument (const juce::XmlElement* document, OMB_Preset preset)
{
    if (! omb::applyPresetXml (processor, document, preset))
        preset.path = juce::File();

    setCurrentPreset (preset);
}
