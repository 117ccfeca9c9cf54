#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The desktop application's properties file: its window, its devices and the sound that was last open.

    It is written a few seconds after a change and when this object goes. Message thread.
*/
class ApplicationSettings final : public juce::PropertySet, private juce::Timer
{
public:
    explicit ApplicationSettings (const juce::String& applicationName);
    ~ApplicationSettings() override;

    /** Where it is kept, which depends on the system. */
    const juce::File& getFile() const { return file; }

private:
    void propertyChanged() override;
    void timerCallback() override;
    void saveIfNeeded();

    juce::File file;
    bool needsSaving = false;
};
