/*
 * Builds the processor, connects it through the player to the audio and MIDI devices, and moves
 * its state to and from the settings or a file that the user chooses. The settings hold the state
 * as Base64 text and the devices as XML; a state file holds the raw bytes. The player has to be
 * detached from the processor before that is deleted, and from the device manager before the
 * player itself goes.
 */
#include "app/PluginHolder.h"

#include "app/QuietJackLibrary.h"
#include "core/processor/Processor.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/UntrustedXml.h"

namespace
{
constexpr auto audioSetupKey = "audioSetup";
constexpr auto muteInputKey = "shouldMuteInput";
constexpr auto stateKey = "filterState";
constexpr auto lastStateFileKey = "lastStateFile";

// Until a device says otherwise.
constexpr double initialSampleRate = 44100.0;
constexpr int initialBlockSize = 512;

void warn (const juce::String& title, const juce::String& text)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, text);
}
} // namespace

StandalonePluginHolder::StandalonePluginHolder (juce::PropertySet& applicationSettings) : settings (applicationSettings)
{
    // The processor comes first because openDevices asks it for its channels. Until setProcessor
    // the player has nothing to play, so the state is restored before the audio thread can reach
    // the processor.
    createPlugin();
    openDevices();
    restorePluginState();
    player.setProcessor (processor.get());
}

StandalonePluginHolder::~StandalonePluginHolder()
{
    deletePlugin();
    closeDevices();
}

void StandalonePluginHolder::createPlugin()
{
    // The processor's constructor reads this type, so it is set just before and put back just
    // after.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    processor = std::make_unique<VeldoAudioProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    processor->disableNonMainBuses();
    processor->setRateAndBufferSizeDetails (initialSampleRate, initialBlockSize);
}

void StandalonePluginHolder::deletePlugin()
{
    // Makes the audio thread let go of the processor; deleting it first would leave the player a
    // dangling pointer.
    player.setProcessor (nullptr);
    processor.reset();
}

void StandalonePluginHolder::resetPlugin()
{
    deletePlugin();
    // Otherwise the next start could bring back the state that was just reset.
    settings.removeValue (stateKey);
    createPlugin();
    player.setProcessor (processor.get());
}

void StandalonePluginHolder::openDevices()
{
    deviceManager.addAudioCallback (&player);
    deviceManager.addMidiInputDeviceCallback ({}, &player);

    constexpr auto fallBackToDefaultDevice = true;
    const auto setup = omb::parseUntrustedXml (settings.getValue (audioSetupKey).toStdString());
    // Lives to the end of this function, so it covers the scan for devices in initialise.
    const QuietJackLibrary quietWhileTheDevicesAreFound;
    deviceManager.initialise (0, processor->getMainBusNumOutputChannels(), setup.get(), fallBackToDefaultDevice);
}

void StandalonePluginHolder::closeDevices()
{
    const auto setup = deviceManager.createStateXml();
    settings.setValue (audioSetupKey, setup.get());

    // The instrument has no input to mute, so the switch is only carried along.
    settings.setValue (muteInputKey, settings.getBoolValue (muteInputKey, true));

    // The player is declared after the device manager and so is destroyed first; still registered,
    // it would be called when gone.
    deviceManager.removeMidiInputDeviceCallback ({}, &player);
    deviceManager.removeAudioCallback (&player);
}

void StandalonePluginHolder::sendMidi (juce::MidiMessage message)
{
    // Seconds on the clock that the player compares with: a counter at 12500 ms gives 12.5.
    message.setTimeStamp (juce::Time::getMillisecondCounterHiRes() * 0.001);
    player.addMessageToQueue (message);
}

juce::MemoryBlock StandalonePluginHolder::getState()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

void StandalonePluginHolder::savePluginState()
{
    settings.setValue (stateKey, getState().toBase64Encoding());
}

void StandalonePluginHolder::restorePluginState()
{
    // The text begins with the size to allocate, which a damaged file can make absurd.
    const auto text = settings.getValue (stateKey);
    juce::MemoryBlock state;

    // In Base64, n bytes take more than n characters, so a size that is not below the text's
    // length is false. 300 bytes make 400 characters after "300.", 404 in all, and pass;
    // "2000000000.ab" has 13 and is refused before anything is allocated. A refused text leaves
    // the processor as it was created.
    if (juce::isPositiveAndBelow (text.getIntValue(), text.length()) && state.fromBase64Encoding (text)
        && ! state.isEmpty())
        processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

bool StandalonePluginHolder::saveStateToFile (const juce::File& file)
{
    return omb::replaceFile (file, getState());
}

bool StandalonePluginHolder::loadStateFromFile (const juce::File& file)
{
    juce::MemoryBlock state;

    // The size is checked before loading, since setStateInformation takes it as an int.
    if (file.getSize() > std::numeric_limits<int>::max() || ! file.loadFileAsData (state))
        return false;

    processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    // Says that the file was read, not that the processor accepted it.
    return true;
}

void StandalonePluginHolder::askUserToSaveState()
{
    using Browser = juce::FileBrowserComponent;

    chooseStateFile ("Save current state", Browser::saveMode | Browser::warnAboutOverwriting,
                     [this] (const juce::File& file)
                     {
                         if (! saveStateToFile (file))
                             warn ("Error whilst saving", "Couldn't write to the specified file!");
                     });
}

void StandalonePluginHolder::askUserToLoadState()
{
    chooseStateFile ("Load a saved state", juce::FileBrowserComponent::openMode,
                     [this] (const juce::File& file)
                     {
                         if (! loadStateFromFile (file))
                             warn ("Error whilst loading", "Couldn't read from the specified file!");
                     });
}

void StandalonePluginHolder::chooseStateFile (const juce::String& title, int flags,
                                              std::function<void (const juce::File&)> onChosen)
{
    const auto lastPath = settings.getValue (lastStateFileKey);
    const auto lastFile = juce::File::isAbsolutePath (lastPath) ? juce::File (lastPath) : juce::File();
    const auto start =
        lastFile.exists() ? lastFile : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    // The chooser goes with the holder, and calls nobody once it is gone.
    stateChooser = std::make_unique<juce::FileChooser> (title, start);
    stateChooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles,
                               [this, onChosen] (const juce::FileChooser& chooser)
                               {
                                   // A cancelled chooser gives an empty File; the stored path then
                                   // stays as it was and onChosen is not called.
                                   if (const auto file = chooser.getResult(); file != juce::File())
                                   {
                                       settings.setValue (lastStateFileKey, file.getFullPathName());
                                       onChosen (file);
                                   }
                               });
}
