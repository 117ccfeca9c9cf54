/*
 * Ties together the settings, the holder, the command manager and the computer keyboard for one
 * window. Menu commands arrive in perform, keys go through the keyboard to the holder's player,
 * and the destructor writes the window's position back to the settings.
 */
#pragma once

#include "app/ComputerKeyboard.h"
#include "app/PluginHolder.h"

/** The desktop application's window: the editor under a menu bar, playable from the computer's keys. */
class StandaloneFilterWindow final : public juce::DocumentWindow,
                                     public juce::ApplicationCommandTarget,
                                     private juce::MenuBarModel
{
public:
    /* JUCE takes 0 for no command, so the ids start at 1. */
    enum Command
    {
        showAudioSettings = 1,
        reset = 2
    };

    StandaloneFilterWindow (const juce::String& title, juce::PropertySet& applicationSettings);
    ~StandaloneFilterWindow() override;

    StandalonePluginHolder& getPluginHolder() { return *holder; }

    void showAudioSettingsDialog();
    void resetToDefaultState();

    void resized() override;
    void closeButtonPressed() override;
    bool keyStateChanged (bool isKeyDown) override;
    void activeWindowStatusChanged() override;

    ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>&) override;
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

private:
    class MainContentComponent;

    juce::StringArray getMenuBarNames() override { return { "Options" }; }
    juce::PopupMenu getMenuForIndex (int, const juce::String&) override;
    /* Nothing to do: the menu holds command items, which the command manager sends to perform. */
    void menuItemSelected (int, int) override {}

    void showEditor();
    void restorePosition();
    void showOptionsMenu();

    /* Must outlive the window, whose destructor and holder still write to it. */
    juce::PropertySet& settings;
    juce::ApplicationCommandManager commandManager;
    juce::TextButton optionsButton { "Options" };
    std::unique_ptr<StandalonePluginHolder> holder;
    ComputerKeyboard keyboard { [this] (const juce::MidiMessage& message) { holder->sendMidi (message); } };
    SafePointer<juce::DialogWindow> settingsDialog;
};
