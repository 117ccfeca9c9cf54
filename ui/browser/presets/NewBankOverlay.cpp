/*
 * Lets the user name a new pack in an overlay that fades in and out. A save checks the name, then
 * hands it to the createBank callback, and the overlay closes if that succeeds. Otherwise it stays
 * open with the reason and the typed name.
 */
#include "ui/browser/presets/NewBankOverlay.h"

#include "library/folders/SafePaths.h"
#include "ui/frame/Fade.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
constexpr int fadeMilliseconds = 230;
}

OMB_NewBankOverlay::OMB_NewBankOverlay (CreateBank create) : createBank (std::move (create))
{
    // The tags are made anew whenever the library changes, and would otherwise come out in front.
    setAlwaysOnTop (true);

    controls.nameField.setColour (juce::TextEditor::backgroundColourId, Palette::strip);
    controls.nameField.setColour (juce::TextEditor::highlightColourId, Palette::popUpOutline.withBrightness (0.1f));
    controls.nameField.setTextToShowWhenEmpty ("New Patch Pack Name", juce::Colours::white);
    controls.saveButton.onClick = [this] { saveClicked(); };
    controls.cancelButton.onClick = [this] { close(); };
}

void OMB_NewBankOverlay::open()
{
    setAlpha (0.0f);
    setVisible (true);
    fadeByProxy (*this, 1.0f, fadeMilliseconds, 0.0);
}

void OMB_NewBankOverlay::close()
{
    fadeByProxy (*this, 0.0f, fadeMilliseconds, 0.0);
    setVisible (false);
    // The name stays in the field, so no edit would clear an old reason before the next opening.
    controls.refuse ({});
}

void OMB_NewBankOverlay::saveClicked()
{
    const auto name = controls.nameField.getText();

    // createBank comes last because it acts on the name: it is reached only by one that passed
    // both checks.
    if (name.isEmpty())
        controls.refuse ("You'll need to name the pack first!");
    else if (! omb::isPlainName (name))
        controls.refuse ("A folder can't have that name. Try a different one!");
    else if (! createBank (name))
        controls.refuse ("The pack's folder could not be created.");
    else
        close();
}

void OMB_NewBankOverlay::paint (juce::Graphics& g)
{
    // Only the upper corners are rounded.
    const auto face = getLocalBounds().reduced (1);

    // The plain rectangle starts 10 pixels down and squares off the two lower corners.
    g.setColour (Palette::background);
    g.fillRoundedRectangle (face.toFloat(), PanelFrame::cornerSize);
    g.fillRect (face.withTrimmedTop (10));
}

void OMB_NewBankOverlay::resized()
{
    controls.layOut (getLocalBounds(), 70);
}
