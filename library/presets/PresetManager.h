#pragma once

#include "core/common/Relaxed.h"
#include "core/messaging/MessageBroadcaster.h"
#include "library/presets/Bank.h"
#include "library/presets/Preset.h"

#include <limits>
#include <map>
#include <optional>

class OMB_ProcessorInterface;

/** The list of the library's presets, and the preset that the instrument holds.

    It announces presetChangeBegan, presetChangeEnded and presetsRescanned, and sends filteredListChanged to its action
    listeners. Processing is suspended for the length of a change, and only one change is ever open.
*/
class OMB_PresetManager : public OMB_MessageBroadcaster, public juce::ActionBroadcaster, private juce::Timer
{
public:
    static constexpr const char* filteredListChanged = "OMB_PresetManager::updateFilteredList";

    /** Loads the library's first preset, or else the default one. */
    explicit OMB_PresetManager (OMB_ProcessorInterface&);
    ~OMB_PresetManager() override;

    // ---- The list: message thread

    void rescanPresets();
    void updateFilteredList();

    /** The entries last until the next rescan: copy one to keep it. */
    const std::vector<const OMB_Preset*>& getFilteredPresets() const;
    int getNumFilteredPresets() const;

    /** Null outside the list. */
    const OMB_Preset* getFilteredPreset (int index) const;

    /** -1 when no entry has the current preset's uuid. */
    int getCurrentFilteredIndex() const;

    const juce::StringArray& getSelectedTags() const { return selectedTags; }
    bool isTagSelected (const juce::String& tag) const { return selectedTags.contains (tag); }
    void addSelectedTag (const juce::String&);
    void removeSelectedTag (const juce::String&);

    juce::StringArray getBankNames() const;
    std::vector<omb::BankFolder> getBanks() const { return omb::findBanks(); }

    /** The labels of the banks, and then "Favorites". A bank's label is its tag. */
    juce::StringArray getTagNames() const;

    /** The label of the bank whose folder the preset lies in; its bank's name where it has no file. */
    juce::String getBankLabel (const OMB_Preset&) const;

    /** True when the bank exists afterwards. */
    bool createBankFolder (const juce::String& name);

    // ---- Choosing: message thread. The load follows in the background.

    /** Returns the current preset's index, which has not changed yet. */
    int selectFilteredPreset (int index);
    void selectAdjacentPreset (bool previous);

    // ---- Editing: message thread
    // The entry may come from an older list. Each returns false, and loses nothing, when it cannot be done or the file
    // has become another preset's meanwhile.

    bool deletePreset (OMB_Preset entry);

    /** Refuses the name of another file in the same folder. */
    bool renamePreset (OMB_Preset entry, const juce::String& newName);

    /** Also marks the list's entry, but does not filter again. */
    bool setPresetFavorite (const OMB_Preset& entry, bool favourite);

    /** Writes the instrument's sound into the preset's file, with the preset's favourite mark, and rescans. */
    bool savePreset (const OMB_Preset&);

    /** Whether a save may take the place of another preset's file: only where the user has said so. */
    enum class Replacing
    {
        nothing,
        agreed
    };

    /** Saves under a new identity, which becomes the current one once the file is written. The current preset's own
        name and folder lead to its own file, whatever that file is called, and it keeps its favourite mark there;
        another name leads to the file of that name in the folder. That file is replaced only where that was agreed:
        otherwise, where it exists, nothing is written. */
    bool saveNewPreset (const juce::String& name, const juce::File& bankFolder, Replacing = Replacing::nothing);

    /** The same into the current preset's own folder where the bank is its bank, and else into Patches/bank. */
    bool saveNewPreset (const juce::String& name, const juce::String& bank, Replacing = Replacing::nothing);

    /** The preset whose file a save under that name into that folder would replace. None where that is the current
        preset's own file, or no file is there. */
    std::optional<OMB_Preset> findPresetInTheWay (const juce::String& name, const juce::File& bankFolder);

    // ---- Loading at once, and the host's state: any thread outside the block callback

    OMB_Preset getCurrentPreset() const;

    /** The same, and for a sound from the host's state, the library's file that holds its uuid, with that file's bank
        and favourite mark, where there is one: the first in the list. Message thread only, as it may read the list. */
    OMB_Preset getCurrentPresetWithItsFile();
    juce::String getCurrentBankName() const { return getCurrentPreset().bank; }

    /** Each of these overrules a selection that has not been loaded yet. */
    void loadPreset (const OMB_Preset& entry);
    void loadDefaultPreset();
    void restoreFromState (const void* data, int size);

    /** The current preset's document. A load that is under way is finished first. */
    std::unique_ptr<juce::XmlElement> getStateXml();

    /** No change touches the engine while this is held. Never wait for it while holding the callback lock. */
    const juce::CriticalSection& getChangeLock() const { return changeLock; }

    // ---- The block callback

    bool isLoadPending() const noexcept { return loadPending; }

    /** Tells the selection timer that a block of that length has come, so that it can judge whether blocks still
        come. It never waits and never allocates. */
    void blockRendered (double seconds) noexcept;

    /** Suspends processing and hands the selection to the loading thread, and returns true. It never waits for
        another change: the selection then stays pending, for a later block to start. */
    bool startPendingLoad();

private:
    class OMB_PresetLoadJob;

    void readListIfStale() const;
    void readBankLabels() const;
    void filterList() const;
    bool matchesSelectedTags (const OMB_Preset&) const;
    void loadFirstPreset();
    void followRename (const OMB_Preset& entry, const juce::String& newName, const juce::File& newPath);
    void setCurrentPreset (const OMB_Preset&, bool isPlaced = true);
    juce::File getSaveTarget (const juce::String& name, const juce::File& bankFolder);
    bool writePreset (const OMB_Preset&, Replacing);

    void timerCallback() override;
    bool haveBlocksStopped() const;
    std::optional<OMB_Preset> takeSelection();
    void beginPresetChange();
    void endPresetChange();
    void finishQueuedLoad();
    void changeNow (const std::function<void()>& load);
    void restoreDocument (const juce::XmlElement&);
    void applyFile (const OMB_Preset& entry);
    void applyDocument (const juce::XmlElement*, OMB_Preset);

    OMB_ProcessorInterface& processor;

    // The files are read when the list is first needed, so an instance whose editor stays closed never reads them.
    mutable std::optional<std::vector<OMB_Preset>> presets;
    mutable std::vector<const OMB_Preset*> filteredPresets;
    mutable std::map<juce::String, juce::String> bankLabels; ///< By the full path of the bank's folder.
    juce::StringArray selectedTags;

    // Held only to copy the two presets, and never by the audio thread.
    juce::CriticalSection identityLock;
    OMB_Preset currentPreset;
    bool isCurrentPlaced = true; ///< False for a sound from the host's state until its file has been looked for.
    std::optional<OMB_Preset> selection;
    std::atomic<bool> loadPending { false };

    // When the last block came and how long it lasted, in milliseconds. No block has come yet at first.
    omb::Relaxed<double> lastBlockTime { -std::numeric_limits<double>::infinity() }, lastBlockLength;

    // Held for the length of a load. It comes before the callback lock, so the audio thread only ever tries it.
    juce::CriticalSection changeLock;
    bool loadQueued = false; ///< A change has begun whose job has not run yet.

    juce::ThreadPool pool { 1 };

    JUCE_DECLARE_NON_COPYABLE (OMB_PresetManager)
};
