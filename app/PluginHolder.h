#pragma once

#include "app/QueuingPlayer.h"

/** Hosts the processor in the desktop application: it owns the processor and the audio and MIDI devices, and keeps
    both in the application's properties from one start to the next. Message thread. */
class StandalonePluginHolder
{
public:
    explicit StandalonePluginHolder (juce::PropertySet& applicationSettings);
    ~StandalonePluginHolder();

    juce::AudioProcessor& getProcessor() { return *processor; }
    juce::AudioDeviceManager& getDeviceManager() { return deviceManager; }

    /** Has the next audio block play a message. */
    void sendMidi (juce::MidiMessage);

    /** Keeps the processor's state for the next start. */
    void savePluginState();

    /** Replaces the processor, which must have no editor, with a fresh one. The devices stay open. */
    void resetPlugin();

    void askUserToSaveState();
    void askUserToLoadState();

    [[nodiscard]] bool saveStateToFile (const juce::File&);
    [[nodiscard]] bool loadStateFromFile (const juce::File&);

private:
    void createPlugin();
    void deletePlugin();
    void restorePluginState();
    void openDevices();
    void closeDevices();
    void chooseStateFile (const juce::String& title, int flags, std::function<void (const juce::File&)> onChosen);
    juce::MemoryBlock getState();

    juce::PropertySet& settings;
    std::unique_ptr<juce::AudioProcessor> processor;
    juce::AudioDeviceManager deviceManager;
    QueuingPlayer player;
    std::unique_ptr<juce::FileChooser> stateChooser;
};
