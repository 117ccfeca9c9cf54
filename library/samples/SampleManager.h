#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "library/samples/Sample.h"

#include <optional>

/** How the waveform view last showed the current sample, so that a reopened editor shows the same. */
struct SampleViewState
{
    float zoom = 1.0f;
    float visibleStart = 0.0f, visibleEnd = 0.0f; ///< Seconds.
    bool stored = false;
};

/** The sample library in memory: the list of records, the current sample, and all that adds, moves or removes one.

    Any thread but the audio thread may use it. It announces sampleListChanged asynchronously. A change that fails
    returns false or null and leaves files and records as they were, and no change touches another record's file.
*/
class OMB_SampleManager : public OMB_MessageBroadcaster
{
public:
    OMB_SampleManager();

    // ---- The list, ordered by tag

    /** Reads the list from the database again; the first of these announces it too. */
    void refreshSampleList();
    void loadLibraryFromStore();

    int getNumSamples() const;
    std::vector<OMB_SampleInfo> getSamples() const;

    /** These two give a default record when there is no such sample. */
    OMB_SampleInfo getSampleInfo (int index) const;
    OMB_SampleInfo getSampleInfoByUuid (const juce::String& uuid) const;

    std::optional<int> indexOfUuid (const juce::String& uuid) const;

    /** File() for a record whose path is empty or leads out of the Samples folder. */
    static juce::File getSampleFile (const OMB_SampleInfo&);

    // ---- Loading

    juce::AudioFormatManager& getFormatManager() noexcept { return formatManager; }

    /** Null when no format can read the file. */
    std::shared_ptr<OMB_Sample> loadSampleFile (const juce::File&);

    /** These make the sample current. When its record or its file is not there, it becomes the missing sample. */
    std::shared_ptr<OMB_Sample> loadSampleByIndex (int index);
    std::shared_ptr<OMB_Sample> loadSampleByUuid (const juce::String& uuid);

    void setCurrentSample (std::shared_ptr<OMB_Sample>);
    std::shared_ptr<OMB_Sample> getCurrentSample() const;

    /** A preset's reference to the current sample; null without one. */
    std::unique_ptr<juce::XmlElement> createSampleXml() const;

    bool isSampleMissing() const noexcept { return missingSample; }
    juce::String getMissingSampleUuid() const;

    /** The audio thread may call this too. */
    void clearMissingSample() noexcept { missingSample = false; }

    SampleViewState getViewState() const;
    void setViewState (const SampleViewState&);

    // ---- Changing the library

    /** Finds the file's pitch, copies it into the library and gives it a record. */
    std::shared_ptr<OMB_Sample> importSampleFile (const juce::String& path);

    /** One entry for each path that is not a folder: the sample, or null where the import failed. */
    std::vector<std::shared_ptr<OMB_Sample>> importSampleFiles (const juce::StringArray& paths, bool makeFirstCurrent);

    /** Tunes the sample to the pitch found in it, and gives it a new uuid. */
    static void detectPitch (OMB_Sample&);

    /** A file that another record shares stays. */
    bool removeSample (const OMB_SampleInfo&, bool deleteFile);

    /** Rewrites the row with the record's uuid. */
    bool updateSampleInfo (const OMB_SampleInfo&);

    /** Copies an audio file into the library as the missing file of that uuid. Load the sample by its uuid afterwards.

        A uuid that the library does not hold gets a new record, so that the presets that name it find it again.
    */
    bool relocateSample (const juce::String& uuid, const juce::File& source);

    /** Renames a sample and files it under a tag, moving its file into that tag's folder. */
    bool refileSample (OMB_Sample&, const juce::String& name, const juce::String& tag);

    /** Installs the file that lies in the folder under the last name of the record's path, and the record.

        Refresh the list after a pack's last sample.
    */
    bool installPackSample (const OMB_SampleInfo&, const juce::File& packFolder);

    /** Copies into the library the files that the user's records from an older library name by their full path.
        No record that came with a pack counts as one. */
    void migrateExternalSamples();

private:
    std::optional<OMB_SampleInfo> findRecord (int index) const;
    std::optional<OMB_SampleInfo> findRecord (const juce::String& uuid) const;
    std::shared_ptr<OMB_Sample> loadRecord (const OMB_SampleInfo&);
    std::shared_ptr<OMB_Sample> importFile (const juce::File&, const juce::String& givenUuid);
    void setMissingSample (const juce::String& uuid);

    /** Passes its argument on. */
    bool refreshIf (bool hasChanged);

    juce::AudioFormatManager formatManager;
    omb::Relaxed<bool> missingSample;

    mutable std::mutex lock; ///< For all that follows. Never held while a file or the database is read.
    std::vector<OMB_SampleInfo> samples;
    std::shared_ptr<OMB_Sample> currentSample;
    juce::String missingSampleUuid;
    SampleViewState viewState;
};
