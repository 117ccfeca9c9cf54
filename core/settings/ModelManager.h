#pragma once

#include "core/settings/Setting.h"

#include <juce_events/juce_events.h>

class OMB_ProcessorInterface;

/** The settings store: the user's options, kept as text in a file in the library root. Any thread but the audio
    thread may read them.

    An instance takes its options from the file as it starts and from then on keeps its own, so that what it shows is
    what it plays: a change made through this store is this instance's at once, and reaches the instances that start
    later through the file. Several stores may share the file, in one process or in several: a store writes only the
    options that it has changed itself over what the file holds by then, so none loses another's change.

    A store reads and writes the file only while it holds the lock beside it, where the library has one to give. A
    save waits only briefly for another store's save to end; after that its changes stay pending and are saved again
    on the message thread until they are written, and at the latest when the store is destroyed.

    The object's own PropertySet holds the RunTimeSetting values, which are never saved.
*/
class OMB_ModelManager : public juce::PropertySet, private juce::Timer
{
public:
    explicit OMB_ModelManager (OMB_ProcessorInterface&);

    /** Writes the options changed since the last save, if any. */
    ~OMB_ModelManager() override;

    static juce::File getSettingsFile();

    /** The file whose lock keeps every store's reading and writing of the settings apart. */
    static juce::File getLockFile();

    /** A Setting that is absent, or is not a number, reads as off or 0. */
    bool isOn (juce::StringRef key) const { return getInteger (key) != 0; }
    int getInteger (juce::StringRef key) const { return savedSettings.getIntValue (key); }
    double getNumber (juce::StringRef key) const { return savedSettings.getDoubleValue (key); }

    /** Changes a Setting and writes the file. */
    void setAndSave (juce::StringRef key, const juce::var& value);

    /** Writes the options changed here over what the file holds, if any have changed since the last write. A write
        that fails leaves the old file, and the next save tries again. */
    void saveSettings();

    /** Pushes the options that are parameters too into those parameters, over whatever a preset brought. */
    void applySettingsToParameters();

    /** The options of this instance. A value set here directly counts as changed here, and is written by the next
        save. */
    mutable juce::PropertySet savedSettings;

private:
    enum class Saved
    {
        done,   ///< Written, or the file could not be written, which the next save tries again.
        waiting ///< Another store held the lock all the time.
    };

    void timerCallback() override;
    Saved save (int patienceMilliseconds);
    bool hasChanges() const;
    static juce::PropertySet readStoredSettings();

    OMB_ProcessorInterface& processor;

    // One save at a time; it guards the two below.
    mutable juce::CriticalSection saving;
    double lastTurnEnded = 0.0;

    // This store's options as the file last had them: as they were read, or as this store last wrote them. An option
    // that differs from them has been changed here.
    juce::PropertySet lastWritten;
};
