/*
 * Draws a parameter's number and unit in one of five layouts and turns vertical drags into changes
 * of it. Dragging itself is left to the base slider; the mouse overrides tell listeners when the
 * area is entered, pressed or left, so that an owner can light its arrows. Each paint formats the
 * parameter anew and hands the text to the layout of the style. The layouts that draw the unit
 * apart place it from the end that drawNumber returns.
 */
#include "ui/frame/controls/NumberDisplaySliderValue.h"

#include "core/parameters/ValueText.h"
#include "icons/upDownArrows.h"
#include "ui/frame/Actions.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

namespace
{
using Style = OMB_NumberDisplaySliderValue::Style;
using juce::Justification;

const juce::Colour hoveredArrows { 0xff7d7d7d }, pressedArrows { 0xff909090 };

/** How many pixels of a drag cover the whole range. */
int getDragExtent (Style style)
{
    switch (style)
    {
        case Style::compact:
        case Style::large: return 150;
        case Style::medium: return 120;
        // Both fall through to the 70 pixels below, the shortest drag and so the coarsest control.
        case Style::bare:
        case Style::boxed: break;
    }

    return 70;
}

/** Draws the number and returns where it ends, in steps of three pixels so that the unit does not jitter. */
int drawNumber (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                Justification justification)
{
    g.setFont (font);
    g.drawFittedText (text, area, justification, 1);
    // Rounds the width to the nearest multiple of three: 22 gives 21, while 23, 24 and 25 all give
    // 24. It is a width and not a position, so it marks the end only for text aligned left in an
    // area that starts at x = 0.
    return 3 * ((font.getStringWidth (text) + 1) / 3);
}
} // namespace

OMB_NumberDisplaySliderValue::OMB_NumberDisplaySliderValue (OMB_EditorInterface& editor, ParameterId id,
                                                            juce::Colour colour, Style styleToDraw, HelpTip tip)
    : VerticalDragSlider (editor, id, tip), style (styleToDraw)
{
    setValueColour (colour);
    // Pixels for the full range: in the compact style a drag of 75 moves the value by half of it.
    setMouseDragSensitivity (getDragExtent (style));
}

// Static, because the owners initialise their arrows before they build their number.
TintedIconSet OMB_NumberDisplaySliderValue::makeArrows()
{
    return { *Icons::upDownArrows(), Palette::inactive, hoveredArrows, pressedArrows };
}

void OMB_NumberDisplaySliderValue::mouseEnter (const juce::MouseEvent&)
{
    sendActionMessage (Action::draggableAreaEntered);
}

void OMB_NumberDisplaySliderValue::mouseExit (const juce::MouseEvent&)
{
    sendActionMessage (Action::draggableAreaExited);
}

void OMB_NumberDisplaySliderValue::mouseDown (const juce::MouseEvent& event)
{
    VerticalDragSlider::mouseDown (event);
    sendActionMessage (Action::draggableAreaPressed);
}

void OMB_NumberDisplaySliderValue::mouseUp (const juce::MouseEvent& event)
{
    VerticalDragSlider::mouseUp (event);

    // Returns the owner from pressed to hovered. After a release outside, JUCE calls mouseExit
    // right after mouseUp, and that sends the exit message instead.
    if (getLocalBounds().contains (event.getPosition()))
        sendActionMessage (Action::draggableAreaEntered);
}

void OMB_NumberDisplaySliderValue::paint (juce::Graphics& g)
{
    const auto& parameter = getParameter();
    // Reads the parameter and not the slider, whose own value can differ while a snapper is at
    // work.
    const auto value = formatParameterValue (parameter.getValue(), parameter.getRealValue(), parameter.info);

    g.setColour (ControlStyle::fadedText (getValueColour(), getFade()));

    switch (style)
    {
        case Style::compact: drawCompact (g, value); break;
        case Style::medium: drawMedium (g, value); break;
        case Style::large: drawLarge (g, value); break;

        case Style::bare:
            // Leaves the unit out, for displays too narrow to hold it.
            drawNumber (g, value.text, Fonts::getCircularFont14(), getLocalBounds(), Justification::topLeft);
            break;

        case Style::boxed:
            // Number and unit are one text here, aligned right, so the returned end is of no use.
            // The 15 pixels cut off leave room for the arrows that the surrounding box draws.
            drawNumber (g, value.text + value.unit, Fonts::getCircularFont14(), getLocalBounds().withTrimmedRight (15),
                        Justification::centredRight);
            break;
    }
}

void OMB_NumberDisplaySliderValue::drawCompact (juce::Graphics& g, const ValueText& value) const
{
    const auto line = getLocalBounds().withHeight (13);
    const auto end = drawNumber (g, value.text, Fonts::getCircularFont14(), line, Justification::bottomLeft);

    g.setFont (Fonts::getCircularFont12());
    // A number 23 wide ends at 24, so its unit takes 26 to 44.
    g.drawText (value.unit, line.withX (end + 2).withWidth (18), Justification::bottomLeft);
}

void OMB_NumberDisplaySliderValue::drawMedium (juce::Graphics& g, const ValueText& value) const
{
    const auto end =
        drawNumber (g, value.text, Fonts::getBebasFont20(), getLocalBounds().withY (1), Justification::topLeft);

    g.setFont (Fonts::getCircularFont12());
    // The unit starts 7 pixels down, because its font is smaller than the number's and both are
    // aligned to the top.
    g.drawText (value.unit, end + 2, 7, getWidth() / 2, getHeight() - 7, Justification::topLeft);
}

void OMB_NumberDisplaySliderValue::drawLarge (juce::Graphics& g, const ValueText& value) const
{
    const auto end = drawNumber (g, value.text, Fonts::getBebasFont34(), getLocalBounds(), Justification::topLeft);

    g.setFont (Fonts::getCircularFont14());
    // The unit has a fixed box of 20 by 10 here, and drawFittedText squeezes or shortens a longer
    // one to fit its single line.
    g.drawFittedText (value.unit, end + 4, 15, 20, 10, Justification::topLeft, 1);
}
