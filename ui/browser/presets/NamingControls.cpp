/*
 * Sets up the controls for naming something and adds them to a parent, which places them with
 * layOut(). Return and escape act as clicks on the two buttons, so the owner need only give those
 * an onClick. An edit of the name wipes the reason that refuse() last showed.
 */
#include "ui/browser/presets/NamingControls.h"

#include "ui/frame/style/Palette.h"

namespace
{
constexpr int maxNameLength = 32;
constexpr int margin = 20;
constexpr int rowHeight = 30;
} // namespace

NamingControls::NamingControls (juce::Component& parent)
{
    nameField.setInputRestrictions (maxNameLength);
    nameField.onTextChange = [this] { message.setText ({}, juce::dontSendNotification); };
    nameField.onReturnKey = [this] { saveButton.triggerClick(); };
    nameField.onEscapeKey = [this] { cancelButton.triggerClick(); };

    cancelButton.setOnColours ({ juce::Colours::transparentBlack, Palette::inactive, Palette::inactive });

    message.setColour (juce::Label::textColourId, Palette::overload);
    message.setBorderSize ({});
    message.setInterceptsMouseClicks (false, false);

    for (auto* control : std::initializer_list<juce::Component*> { &nameField, &saveButton, &cancelButton, &message })
        parent.addAndMakeVisible (control);
}

// With the area's top at 0 the name field ends at 50 and the message takes the 20 pixels above the
// buttons, so a buttonRowY under 70 would make the two overlap.
void NamingControls::layOut (juce::Rectangle<int> area, int buttonRowY)
{
    const auto content = area.reduced (margin);

    nameField.setBounds (content.withHeight (rowHeight));
    saveButton.setBounds (content.getX(), buttonRowY, 60, rowHeight);
    cancelButton.setBounds (saveButton.getBounds().translated (70, 0));

    // The longest reason needs some of the right margin.
    message.setBounds (content.getX(), buttonRowY - margin, content.getWidth() + margin / 2, margin);
}

void NamingControls::refuse (const juce::String& reason)
{
    message.setText (reason, juce::dontSendNotification);
}
