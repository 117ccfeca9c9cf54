/*
 * Runs the instrument as a desktop program. Start-up checks for a display, then makes the settings
 * and the window built on them, and shutdown takes them down in reverse. A request to quit saves
 * the plug-in's state and dismisses modal dialogs, then repeats itself until there is none to
 * dismiss.
 */
#include "app/ApplicationSettings.h"
#include "app/DisplayCheck.h"
#include "app/FilterWindow.h"

#include <iostream>

/** The desktop application: its properties file and its one window. */
class StandaloneFilterApp final : public juce::JUCEApplication
{
public:
    StandaloneFilterApp()
    {
        juce::PluginHostType::jucePlugInClientCurrentWrapperType = juce::AudioProcessor::wrapperType_Standalone;
    }

    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        // Before anything is read or written: without a window the instrument cannot be reached, nor closed.
        if (const auto whyNot = findWhyNoDisplay(); whyNot.isNotEmpty())
        {
            std::cerr << getApplicationName() << " needs a display to open its window, and " << whyNot << "."
                      << std::endl;
            // shutdown still runs after this, with neither member made; both resets accept that.
            setApplicationReturnValue (1);
            return quit();
        }

        settings.emplace (getApplicationName());
        window = std::make_unique<StandaloneFilterWindow> (getApplicationName(), *settings);
        window->setVisible (true);
    }

    void shutdown() override
    {
        // The window was built on the settings, so it goes while they still exist.
        window.reset();
        settings.reset();
    }

    void systemRequestedQuit() override
    {
        if (window != nullptr)
            window->getPluginHolder().savePluginState();

        // True if there was a modal component to cancel. With one dialog open, the first pass
        // cancels it and the second, 100 ms later, quits.
        if (! juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
            return quit();

        // What was open needs a moment to close.
        juce::Timer::callAfterDelay (100,
                                     []
                                     {
                                         // Looked up afresh, as the application may be gone when
                                         // the timer fires.
                                         if (auto* application = getInstance())
                                             application->systemRequestedQuit();
                                     });
    }

private:
    std::optional<ApplicationSettings> settings;
    std::unique_ptr<StandaloneFilterWindow> window;
};

juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new StandaloneFilterApp();
}
