#include "app/PluginHolder.h"

#include "core/processor/Processor.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/UntrustedXml.h"

#if JUCE_JACK
    #include <dlfcn.h>
#endif

namespace
{
constexpr auto audioSetupKey = "audioSetup";
constexpr auto muteInputKey = "shouldMuteInput";
constexpr auto stateKey = "filterState";
constexpr auto lastStateFileKey = "lastStateFile";

// Until a device says otherwise.
constexpr double initialSampleRate = 44100.0;
constexpr int initialBlockSize = 512;

/** The JACK library writes every failure to standard error, and looking for a server where none runs fails twice at
    every start, in five lines each time. While the devices are first opened its messages are dropped; after that it
    has its own handlers back, so that a user who chooses JACK in the audio settings sees why it cannot be reached. */
class QuietJackLibrary
{
public:
    QuietJackLibrary()
    {
#if JUCE_JACK
        // The library that the JACK device type loads by name on its first scan and keeps; loading it again gives
        // the same one, which stays loaded as well.
        library = dlopen ("libjack.so.0", RTLD_LAZY);

        if (library == nullptr)
            library = dlopen ("libjack.so", RTLD_LAZY);

        if (library == nullptr)
            return;

        for (auto& handler : handlers)
        {
            handler.set = reinterpret_cast<SetHandler> (dlsym (library, handler.setterName));
            const auto* current = static_cast<Handler*> (dlsym (library, handler.variableName));
            handler.saved = current != nullptr ? *current : nullptr;

            if (handler.set != nullptr)
                handler.set ([] (const char*) {});
        }
#endif
    }

    ~QuietJackLibrary()
    {
#if JUCE_JACK
        for (const auto& handler : handlers)
            if (handler.set != nullptr && handler.saved != nullptr)
                handler.set (handler.saved);
#endif
    }

private:
#if JUCE_JACK
    using Handler = void (*) (const char*);
    using SetHandler = void (*) (Handler);

    struct Messages
    {
        const char* setterName;
        const char* variableName;
        SetHandler set = nullptr;
        Handler saved = nullptr;
    };

    void* library = nullptr;
    Messages handlers[2] { { "jack_set_error_function", "jack_error_callback" },
                           { "jack_set_info_function", "jack_info_callback" } };
#endif

    JUCE_DECLARE_NON_COPYABLE (QuietJackLibrary)
};

void warn (const juce::String& title, const juce::String& text)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, text);
}
} // namespace

StandalonePluginHolder::StandalonePluginHolder (juce::PropertySet& applicationSettings) : settings (applicationSettings)
{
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
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    processor = std::make_unique<VeldoAudioProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    processor->disableNonMainBuses();
    processor->setRateAndBufferSizeDetails (initialSampleRate, initialBlockSize);
}

void StandalonePluginHolder::deletePlugin()
{
    player.setProcessor (nullptr);
    processor.reset();
}

void StandalonePluginHolder::resetPlugin()
{
    deletePlugin();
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
    const QuietJackLibrary quietWhileTheDevicesAreFound;
    deviceManager.initialise (0, processor->getMainBusNumOutputChannels(), setup.get(), fallBackToDefaultDevice);
}

void StandalonePluginHolder::closeDevices()
{
    const auto setup = deviceManager.createStateXml();
    settings.setValue (audioSetupKey, setup.get());

    // The instrument has no input to mute, so the switch is only carried along.
    settings.setValue (muteInputKey, settings.getBoolValue (muteInputKey, true));

    deviceManager.removeMidiInputDeviceCallback ({}, &player);
    deviceManager.removeAudioCallback (&player);
}

void StandalonePluginHolder::sendMidi (juce::MidiMessage message)
{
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

    if (file.getSize() > std::numeric_limits<int>::max() || ! file.loadFileAsData (state))
        return false;

    processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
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
                                   if (const auto file = chooser.getResult(); file != juce::File())
                                   {
                                       settings.setValue (lastStateFileKey, file.getFullPathName());
                                       onChosen (file);
                                   }
                               });
}
