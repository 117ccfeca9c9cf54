/*
 * Opens an editor on a processor and acts on it for a test: sends actions to the main window,
 * reads the help label and picks from a pop-up menu. Components are looked up anew on each call,
 * so a test holds no pointer to one that the editor may since have replaced.
 */
#include "tests/support/OpenEditor.h"

#include "core/settings/ModelManager.h"
#include "tests/support/MessageLoop.h"
#include "ui/frame/window/MainWindow.h"

std::unique_ptr<VeldoAudioProcessorEditor> openEditor (VeldoAudioProcessor& processor)
{
    // Set before the editor is made, so that its constructor already finds the setting.
    processor.getModelManager().savedSettings.setValue (Setting::openGlDisabled, true);
    return std::make_unique<VeldoAudioProcessorEditor> (processor);
}

juce::Component& OpenEditor::window()
{
    return editor->getMainWindow();
}

void OpenEditor::request (const juce::String& action)
{
    findChild<VDMainWindow> (*editor).actionListenerCallback (action);
}

juce::String OpenEditor::getShownHelp()
{
    const auto& label = findChild<juce::Label> (window(), "Help Label");
    return label.isVisible() ? label.getText() : juce::String();
}

void chooseMenuItem (const juce::String& text)
{
    // JUCE keeps a menu's components to itself, but describes them to screen readers.
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
    {
        for (auto* child : findChildren<juce::Component> (*menu))
        {
            const auto* item = child->getAccessibilityHandler();

            // A matching title is not enough: the search goes on when the item has no press
            // action, for which invoke returns false.
            if (item != nullptr && item->getTitle() == text
                && item->getActions().invoke (juce::AccessibilityActionType::press))
            {
                // Delivering the result may destroy the menu, so the loop over its children must
                // not go on afterwards.
                dispatchPendingMessages();
                return;
            }
        }
    }

    throw std::runtime_error ("No open menu offers \"" + text.toStdString() + "\"");
}
