#pragma once

#include "core/settings/Setting.h"

#include <juce_core/juce_core.h>

#include <filesystem>

class OMB_ProcessorInterface;

/** The settings store: the user's options, kept as text in a file in the library root. Any thread but the audio
    thread may read them.

    Several stores may share the file, in one process or in several: a store writes only the options that it has
    changed itself over what the file holds by then, and its readers see what the others have written.

    The object's own PropertySet holds the RunTimeSetting values, which are never saved.
*/
class OMB_ModelManager : public juce::PropertySet
{
public:
    explicit OMB_ModelManager (OMB_ProcessorInterface&);

    /** Writes the file once more. */
    ~OMB_ModelManager() override;

    static juce::File getSettingsFile();

    /** A Setting that is absent, or is not a number, reads as off or 0. */
    bool isOn (juce::StringRef key) const { return getInteger (key) != 0; }
    int getInteger (juce::StringRef key) const;
    double getNumber (juce::StringRef key) const;

    /** Changes a Setting and writes the file. */
    void setAndSave (juce::StringRef key, const juce::var& value);

    /** Writes the options changed here, and takes the others from the file. A failure leaves the old file, and the
        next save tries again. */
    void saveSettings();

    /** Pushes the options that are parameters too into those parameters, over whatever a preset brought. */
    void applySettingsToParameters();

    /** The options as this store sees them. A value set here directly counts as changed here, and is written by
        the next save. */
    mutable juce::PropertySet savedSettings;

private:
    struct FileStamp
    {
        std::filesystem::file_time_type time {};
        std::uintmax_t size = 0;
        bool exists = false;

        bool operator== (const FileStamp&) const = default;
    };

    static FileStamp stampOf (const juce::File&);
    static juce::PropertySet readStoredSettings();
    juce::PropertySet withChangesMadeHere (juce::PropertySet stored) const;
    void synchronise (bool write) const;
    void readIfChangedElsewhere() const;

    OMB_ProcessorInterface& processor;

    // What the file held when this store last read or wrote it, and how the file looked then; under the lock that
    // keeps the stores of this process apart.
    mutable juce::PropertySet lastStored;
    mutable FileStamp lastStamp;
    mutable int lastWrite = 0;
};
