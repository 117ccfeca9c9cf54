/*
 * Shows JUCE's audio device selector in a dialog of fixed size. The launch function builds the
 * component, gives it to the launch options to own, and returns while the window is still open.
 */
#include "app/SettingsDialog.h"

#include "ui/frame/style/LookAndFeel.h"
#include "ui/frame/style/Palette.h"

namespace
{
class SettingsComponent final : public juce::Component
{
public:
    // Asks for no inputs, and pins the outputs: the least and the most are both the main bus's
    // channel count.
    SettingsComponent (juce::AudioDeviceManager& devices, const juce::AudioProcessor& processor)
        : selector (devices, 0, 0, processor.getMainBusNumOutputChannels(), processor.getMainBusNumOutputChannels(),
                    processor.acceptsMidi(), processor.producesMidi(), showsStereoPairs, hidesAdvancedOptions)
    {
        setOpaque (true);
        addAndMakeVisible (selector);
        setSize (500, 300);
    }

    void paint (juce::Graphics& g) override { g.fillAll (Palette::strip); }
    void resized() override { selector.setBounds (getLocalBounds()); }

private:
    static constexpr bool showsStereoPairs = true, hidesAdvancedOptions = false;

    // Declared before the selector, so it is constructed first and destroyed after it.
    ScopedDefaultLookAndFeel lookAndFeel;
    juce::AudioDeviceSelectorComponent selector;
};
} // namespace

juce::DialogWindow* launchAudioSettingsDialog (juce::AudioDeviceManager& devices, const juce::AudioProcessor& processor)
{
    juce::DialogWindow::LaunchOptions options;
    options.content.setOwned (new SettingsComponent (devices, processor));
    options.dialogTitle = "Audio/MIDI Settings";
    // Read before the launch, which passes the content on to the window.
    options.dialogBackgroundColour = options.content->findColour (juce::ResizableWindow::backgroundColourId);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    return options.launchAsync();
}
