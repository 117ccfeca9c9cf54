#pragma once

#include <juce_events/juce_events.h>

/** Knows where everything in the library lies. One for the process; any thread may use it.

    The root is the folder named by the environment variable BRONTAL_LIBRARY. Without it, the registry names it on
    Windows, and elsewhere it lies in the user's data folder.
*/
class OMB_FileManager : private juce::DeletedAtShutdown
{
public:
    static constexpr const char* rootVariable = "BRONTAL_LIBRARY";
    static constexpr const char* presetExtension = ".veld";
    static constexpr const char* importedTag = "Imported";
    static constexpr const char* recordingsName = "Recordings";

    ~OMB_FileManager() override;

    /** Where the root would be now. The instance keeps the answer that it got when it was created. */
    static juce::File findRootFolder();

    juce::File getRootFolder() const { return root; }
    juce::File getPatchesFolder() const { return patches; }
    juce::File getSamplesFolder() const { return samples; }
    juce::File getBonusSamplesFolder() const { return root.getChildFile ("Bonus Samples"); }
    juce::File getModelsFolder() const { return root.getChildFile ("Models"); }
    juce::File getDatabaseFile() const { return root.getChildFile ("Brontal.db"); }

    /** These two create their folder when it is missing. */
    juce::File getSamplesSubFolder (const juce::String& name) const;
    juce::File getRecordingsFolder() const;

    /** The names of the folders at any depth below Patches, in natural order. */
    juce::StringArray getBankNames() const;

    /** Every preset file below Patches, by file name and then by path. */
    juce::Array<juce::File> findPresetFiles() const;

    JUCE_DECLARE_SINGLETON (OMB_FileManager, false)

private:
    OMB_FileManager();

    const juce::File root, patches, samples;
};
