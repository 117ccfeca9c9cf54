/*
 * Shows the processor's editor in a desktop window and passes menu choices, commands and computer
 * keys on to the holder and the keyboard. The constructor shows the editor, then places the
 * window, and only then puts it on the desktop. Editor and window follow each other's size, with a
 * flag that keeps one from undoing the other. The editor must go before its processor, which fixes
 * the order of steps in a reset and in the destructor.
 */
#include "app/FilterWindow.h"

#include "app/KeyRepeat.h"
#include "app/SettingsDialog.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr auto windowXKey = "windowX";
constexpr auto windowYKey = "windowY";
constexpr int noPosition = -100;
constexpr int optionsBarHeight = 20;

// Polls the key as it is now. KeyPress compares the modifiers as well, so a key held together with
// Ctrl or Shift counts as up.
bool isKeyDown (char key)
{
    return juce::KeyPress (key).isCurrentlyDown();
}

/** X11 places a new window by the corner of its frame. Saving the corner inside it would creep down at every start. */
juce::Point<int> getPositionToRestore (const juce::Component& window)
{
#if JUCE_LINUX
    // Until there is a peer with a known frame size, the plain position is used. With a frame of
    // 30 pixels above and 2 to the left, a window at (102, 130) is saved as (100, 100).
    if (const auto* peer = window.getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent())
            return frame->addedTo (window.getBounds()).getPosition();
#endif

    return window.getPosition();
}
} // namespace

/** Holds the editor and follows its size. */
class StandaloneFilterWindow::MainContentComponent final : public juce::Component, private juce::ComponentListener
{
public:
    explicit MainContentComponent (juce::AudioProcessor& processor) : editor (processor.createEditorIfNeeded())
    {
        addAndMakeVisible (*editor);
        editor->addComponentListener (this);
        fitEditor();
    }

    ~MainContentComponent() override
    {
        editor->removeComponentListener (this);
        // The processor keeps a pointer to its active editor and has to drop it while the editor
        // still exists, which is until this body ends.
        editor->processor.editorBeingDeleted (editor.get());
    }

    // A window manager can impose any size. The editor then keeps its proportions and its limits inside it.
    void resized() override
    {
        // Ends the round trip that fitEditor starts: its setSize leads back here with the bounds
        // already equal.
        if (getLocalBounds() == editor->getBounds())
            return;

        // Without the flag, the setBounds below would call fitEditor, which would resize the
        // content and the window back to the editor.
        const juce::ScopedValueSetter imposing (sizeIsImposed, true);
        const auto& limits = *editor->getConstrainer();
        const auto proportion = limits.getFixedAspectRatio();
        // The largest width that fits both ways. With a ratio of 2, an area of 1000 by 400 gives
        // min (1000, 800) = 800, so the editor is 800 by 400 with 100 free on both sides, if the
        // limits allow it. The ratio must not be zero, since the height comes from dividing by it.
        const auto width = std::clamp (std::min (getWidth(), juce::roundToInt (getHeight() * proportion)),
                                       limits.getMinimumWidth(), limits.getMaximumWidth());

        editor->setBounds (getLocalBounds().withSizeKeepingCentre (width, juce::roundToInt (width / proportion)));
    }

private:
    void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
    {
        if (wasResized && ! sizeIsImposed)
            fitEditor();
    }

    void fitEditor()
    {
        // Moved first, so that the editor's bounds equal the local bounds when setSize calls
        // resized. The listener ignores the move itself.
        editor->setTopLeftPosition (0, 0);
        setSize (editor->getWidth(), editor->getHeight());
    }

    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    bool sizeIsImposed = false;
};

StandaloneFilterWindow::StandaloneFilterWindow (const juce::String& title, juce::PropertySet& applicationSettings)
    : DocumentWindow (title, Palette::background, minimiseButton | closeButton, false), settings (applicationSettings),
      holder (std::make_unique<StandalonePluginHolder> (settings))
{
    optionsButton.setTriggeredOnMouseDown (true);
    optionsButton.setWantsKeyboardFocus (false);
    optionsButton.onClick = [this] { showOptionsMenu(); };
    Component::addAndMakeVisible (optionsButton);

    commandManager.setFirstCommandTarget (this);
    commandManager.registerAllCommandsForTarget (this);
    commandManager.registerAllCommandsForTarget (juce::JUCEApplication::getInstance());
    setApplicationCommandManagerToWatch (&commandManager);
    setMenuBar (this, optionsBarHeight);

    // The content gives the window its size, which restorePosition keeps or centres.
    showEditor();
    restorePosition();
    setWantsKeyboardFocus (true);

    // Not before it has its bounds: a window manager can be late to report the first ones, which would undo these.
    addToDesktop();
    repeatHeldKeysAsPressesOnly();
}

StandaloneFilterWindow::~StandaloneFilterWindow()
{
    const auto position = getPositionToRestore (*this);
    settings.setValue (windowXKey, position.x);
    settings.setValue (windowYKey, position.y);

    // The dialog was given the holder's device manager and processor, so it goes first.
    settingsDialog.deleteAndZero();
    setMenuBar (nullptr);
    setApplicationCommandManagerToWatch (nullptr);
    // Deletes the editor now. Left to the base class, it would go after the holder had already
    // deleted the processor.
    clearContentComponent();
}

void StandaloneFilterWindow::showEditor()
{
    constexpr auto followsItsSize = true;
    setContentOwned (new MainContentComponent (holder->getProcessor()), followsItsSize);
}

void StandaloneFilterWindow::restorePosition()
{
    const auto x = settings.getIntValue (windowXKey, noPosition);
    const auto y = settings.getIntValue (windowYKey, noPosition);

    if (x != noPosition && y != noPosition)
        setBoundsConstrained (getBounds().withPosition (x, y));
    else
        centreWithSize (getWidth(), getHeight());
}

void StandaloneFilterWindow::showAudioSettingsDialog()
{
    // The pointer turns null when the dialog is deleted; while one is open, another request does
    // nothing.
    if (settingsDialog == nullptr)
        settingsDialog = launchAudioSettingsDialog (holder->getDeviceManager(), holder->getProcessor());
}

void StandaloneFilterWindow::resetToDefaultState()
{
    // resetPlugin deletes the processor, so its editor goes first, and the new processor then gets
    // its own.
    clearContentComponent();
    holder->resetPlugin();
    showEditor();
}

// The button sits in JUCE's own title bar, and has no height under a native one.
void StandaloneFilterWindow::resized()
{
    DocumentWindow::resized();
    optionsButton.setBounds (8, 6, 60, getTitleBarHeight() - 8);
}

void StandaloneFilterWindow::showOptionsMenu()
{
    // The menu outlives this call, and the window may be gone when an item is chosen. The action
    // is a plain function pointer, so it captures nothing and reaches the window only through the
    // checked argument.
    const auto whileOpen = [window = SafePointer (this)] (void (*action) (StandaloneFilterWindow&))
    {
        return [window, action]
        {
            if (window != nullptr)
                action (*window.getComponent());
        };
    };

    juce::PopupMenu menu;
    menu.addItem ("Audio/MIDI Settings...", whileOpen ([] (auto& window) { window.showAudioSettingsDialog(); }));
    menu.addSeparator();
    menu.addItem ("Save current state...", whileOpen ([] (auto& window) { window.holder->askUserToSaveState(); }));
    menu.addItem ("Load a saved state...", whileOpen ([] (auto& window) { window.holder->askUserToLoadState(); }));
    menu.addSeparator();
    menu.addItem ("Reset to default state", whileOpen ([] (auto& window) { window.resetToDefaultState(); }));
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (optionsButton));
}

void StandaloneFilterWindow::closeButtonPressed()
{
    // The holder's destructor stores the device setup but not the processor's state, so that is
    // kept here before quitting.
    holder->savePluginState();
    juce::JUCEApplicationBase::quit();
}

bool StandaloneFilterWindow::keyStateChanged (bool)
{
    // A text field keeps its key presses but passes the releases on, and fast typing holds two keys at once.
    if (dynamic_cast<juce::TextInputTarget*> (getCurrentlyFocusedComponent()) != nullptr)
        return keyboard.endReleasedNotes (isKeyDown);

    return keyboard.keyStateChanged (isKeyDown);
}

void StandaloneFilterWindow::activeWindowStatusChanged()
{
    DocumentWindow::activeWindowStatusChanged();

    // The release of a held key will go to another window.
    if (! isActiveWindow())
        keyboard.endReleasedNotes ([] (char) { return false; });
}

juce::PopupMenu StandaloneFilterWindow::getMenuForIndex (int, const juce::String&)
{
    juce::PopupMenu menu;
    menu.addCommandItem (&commandManager, showAudioSettings);
    // The name given here replaces the command's own in the menu; choosing the item still leads to
    // perform.
    menu.addCommandItem (&commandManager, reset, "Reset Brontal");
    return menu;
}

void StandaloneFilterWindow::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.add (showAudioSettings, reset);
}

void StandaloneFilterWindow::getCommandInfo (juce::CommandID command, juce::ApplicationCommandInfo& info)
{
    if (command == showAudioSettings)
        info.setInfo ("Audio & Midi Settings", "Shows the audio & midi settings", "Options", 0);
    else if (command == reset)
        info.setInfo ("Reset", "Reset", "Options", 0);
}

bool StandaloneFilterWindow::perform (const InvocationInfo& invocation)
{
    switch (invocation.commandID)
    {
        case showAudioSettings: showAudioSettingsDialog(); return true;
        case reset: resetToDefaultState(); return true;
        default: return false;
    }
}
