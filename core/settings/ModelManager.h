#pragma once

#include "core/settings/Setting.h"

#include <juce_core/juce_core.h>

class OMB_ProcessorInterface;

/** The settings store: the user's options, kept as text in a file in the library root. Any thread may read them.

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
    int getInteger (juce::StringRef key) const { return savedSettings.getIntValue (key); }
    double getNumber (juce::StringRef key) const { return savedSettings.getDoubleValue (key); }

    /** Changes a Setting and writes the file. */
    void setAndSave (juce::StringRef key, const juce::var& value);

    /** A failure leaves the old file, and the next save tries again. */
    void saveSettings() const;

    /** Pushes the options that are parameters too into those parameters, over whatever a preset brought. */
    void applySettingsToParameters();

    juce::PropertySet savedSettings;

private:
    void fillNewStore();
    void restoreFromFile();

    OMB_ProcessorInterface& processor;
};
