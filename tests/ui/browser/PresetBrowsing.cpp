/*
 * Carries out a user's steps in an open editor, with clicks and keys sent through its window, and
 * reads back what the labels and rows show. The acting steps end by delivering pending messages,
 * so the caller can check the outcome straight away. Components are looked up anew on each call,
 * since dialogs and rows come and go.
 */
#include "tests/ui/browser/PresetBrowsing.h"

#include "tests/support/MessageLoop.h"
#include "ui/browser/presets/SaveAsDialog.h"

#include <gtest/gtest.h>

void PresetBrowsing::click (const juce::String& buttonName)
{
    for (auto* button : findChildren<juce::Button> (window()))
    {
        // A hidden button may bear the same name.
        if (button->getName() == buttonName && button->isShowing())
        {
            mouse.click (*button);
            dispatchPendingMessages();
            // The click may have deleted buttons, so the list of pointers must not be used
            // further.
            return;
        }
    }

    FAIL() << "No button \"" << buttonName << "\" is on show";
}

void PresetBrowsing::open (const juce::String& buttonName)
{
    click (buttonName);
    ASSERT_TRUE (runMessageLoopUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
}

void PresetBrowsing::saveAs (const juce::String& name)
{
    findChild<juce::TextEditor> (findChild<OMB_SaveAsDialog> (window())).setText (name, false);
    click ("save");
}

juce::String PresetBrowsing::getRefusal()
{
    const auto& label = findChild<juce::Label> (window(), "message");
    return label.isShowing() ? label.getText() : juce::String();
}

juce::String PresetBrowsing::getQuestion()
{
    // Searching by hand lets a window without such a label give an empty string.
    for (const auto* label : findChildren<juce::Label> (window()))
        if (label->getName() == "question" && label->isShowing())
            return label->getText();

    return {};
}

void PresetBrowsing::pressKey (int keyCode)
{
    auto& peer = *window().getPeer();
    peer.handleKeyUpOrDown (true);
    peer.handleKeyPress (juce::KeyPress (keyCode));
    peer.handleKeyUpOrDown (false);
    dispatchPendingMessages();
}

OMB_PresetListBoxComponent& PresetBrowsing::row (int index)
{
    // A list box has components just for rows in view, so a row scrolled out of sight throws as
    // well, and getListedNames with it.
    if (auto* found = dynamic_cast<OMB_PresetListBoxComponent*> (list().getComponentForRowNumber (index)))
        return *found;

    throw std::runtime_error ("The list shows no row " + std::to_string (index));
}

juce::StringArray PresetBrowsing::getListedNames()
{
    juce::StringArray names;

    for (int i = 0; i < list().getModel()->getNumRows(); ++i)
        names.add (findChild<juce::Label> (row (i)).getText());

    return names;
}

void PresetBrowsing::finishRenaming (const juce::String& name)
{
    auto& field = findChild<juce::TextEditor> (list());
    field.setText (name, false);
    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    dispatchPendingMessages();
}

void PresetBrowsing::finishLoading()
{
    // The load needs the audio side to run, so a block is rendered before waiting for processing
    // to resume.
    instrument.render (instrument.blockSize);
    ASSERT_TRUE (runMessageLoopUntil ([this] { return ! instrument.processor.isProcessingSuspended(); }));
    dispatchPendingMessages();
}

juce::String dismissAlert()
{
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (alert == nullptr)
        return {};

    // Read before the alert is closed, as it may be gone once messages are delivered.
    const auto text = alert->getDescription();
    alert->exitModalState (0);
    dispatchPendingMessages();
    return text;
}
