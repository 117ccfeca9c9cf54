/*
 * Supplies the shared parts of the browser's dialogs: a combo box, a text field, an accent button
 * and the backdrop with its box. A Dialog does not remove itself: a click outside the box, or a
 * subclass that calls close(), sends an action message, and the listener has to take the dialog
 * down. The combo box owns its look-and-feel, so it has to let go of it before it is destroyed.
 */
#include "ui/browser/Dialog.h"

#include "icons/dropDownArrow.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorSize.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_BankComboboxLnf::OMB_BankComboboxLnf() : arrow (Icons::dropDownArrow()) {}

void OMB_BankComboboxLnf::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                        juce::ComboBox& box)
{
    const auto colour = box.findColour (juce::ComboBox::outlineColourId);

    PanelFrame::drawOutline (g, { width, height },
                             ControlStyle::boxShade (colour, box.isMouseOverOrDragging(), isButtonDown));
}

// The arrow is drawn here and not with the outline. The text ends 16 pixels before the right edge
// and the arrow 10 before it, which leaves 6 pixels for the arrow.
void OMB_BankComboboxLnf::drawLabel (juce::Graphics& g, juce::Label& label)
{
    constexpr int arrowMargin = 10, arrowRoom = 16;
    const auto bounds = label.getLocalBounds();

    g.setFont (getLabelFont (label));
    g.setColour (label.findColour (juce::Label::textColourId));
    g.drawFittedText (label.getText(), label.getBorderSize().subtractedFrom (bounds.withTrimmedRight (arrowRoom)),
                      label.getJustificationType(), 1, label.getMinimumHorizontalScale());

    ControlStyle::drawIcon (g, *arrow, bounds.withTrimmedRight (arrowMargin), juce::RectanglePlacement::xRight);
}

DialogComboBox::DialogComboBox (const juce::String& name) : juce::ComboBox (name)
{
    setLookAndFeel (&look);

    // The text covers the whole box, and would keep the mouse from its outline.
    setInterceptsMouseClicks (true, false);
}

DialogComboBox::~DialogComboBox()
{
    // An open list draws with the look-and-feel, which goes before the base class does.
    hidePopup();
    setLookAndFeel (nullptr);
}

void DialogComboBox::setChoices (const juce::StringArray& names)
{
    clear (juce::dontSendNotification);

    // An item's id is its place in names plus one, since JUCE keeps 0 for no selection. Skipped
    // names leave gaps: "A", "", "C" get the ids 1 and 3.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].isNotEmpty())
            addItem (names[i], i + 1);
}

void DialogComboBox::select (const juce::String& name)
{
    // Goes by index and not by id, because the gaps make the two differ. With equal names the last
    // one stays selected.
    for (int i = 0; i < getNumItems(); ++i)
        if (getItemText (i) == name)
            setSelectedItemIndex (i, juce::dontSendNotification);
}

DialogTextField::DialogTextField()
{
    setFont (Fonts::getCircularFont14());
    setJustification (juce::Justification::centredLeft);
    setIndents (4, 7);
    setColour (textColourId, juce::Colours::white);
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setColour (outlineColourId, Palette::popUpOutline);
    setColour (focusedOutlineColourId, Palette::popUpOutline.withBrightness (0.5f));
}

AccentButton::AccentButton (const juce::String& label) : OMB_Button (label)
{
    setOnColours ({ Palette::accent, Palette::accent, juce::Colours::black });
}

Dialog::Dialog (const Frame& frameToUse) : frame (frameToUse)
{
    setSize (EditorSize::width, EditorSize::height);
}

void Dialog::mouseDown (const juce::MouseEvent& event)
{
    // The right and bottom edges count as inside.
    if (! frame.box.withTrimmedRight (-1).withTrimmedBottom (-1).contains (event.getPosition()))
        close();
}

void Dialog::paint (juce::Graphics& g)
{
    g.setColour (frame.backdrop);
    g.fillRect (getLocalBounds().withTop (frame.backdropTop));

    g.setColour (Palette::strip);
    g.fillRoundedRectangle (frame.box.toFloat(), frame.cornerSize);
    PanelFrame::drawOutline (g, frame.box, frame.outline);
}

void Dialog::close()
{
    // Action messages are delivered later, through the message queue, so the dialog is still there
    // when this returns.
    sendActionMessage (Action::hidePanel);
}
