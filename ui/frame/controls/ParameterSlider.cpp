/*
 * Paints a bound value as a fill and a handle, with the fill starting at the bar's end or, when
 * centred, at its middle. VerticalDragSlider keeps the value handling but swaps the slider style
 * and changes the pointer between press and release.
 */
#include "ui/frame/controls/ParameterSlider.h"

#include "ui/frame/style/ControlStyle.h"

OMB_ParameterSlider::OMB_ParameterSlider (OMB_EditorInterface& editor, ParameterId id, Bubble bubbleMode, HelpTip tip)
    : BoundSlider (editor, id, LinearBar, bubbleMode, tip)
{
    // A press leaves the value where it is, and only the movement after it counts.
    setSliderSnapsToMousePosition (false);
}

void OMB_ParameterSlider::setValueColour (juce::Colour colour)
{
    valueColour = colour;
    repaint();
}

void OMB_ParameterSlider::setCentred()
{
    isCentred = true;
    repaint();
}

void OMB_ParameterSlider::resized()
{
    BoundSlider::resized();

    // JUCE takes the sensitivity as the pixels needed for the full range, so a bar of 180 pixels
    // needs a drag of 180. It has to follow each resize, and must be above zero.
    if (const auto length = isHorizontal() ? getWidth() : getHeight(); isBar() && length > 0)
        setMouseDragSensitivity (length);
}

BoundSlider::Bar OMB_ParameterSlider::getCentredBar() const
{
    const auto travel = getWidth() - handleThickness;
    const auto middle = getWidth() / 2;
    // With a travel of 100, a value of 0.25 puts the end 25 pixels left of the middle. The
    // rectangle below accepts its corners in either order, so both directions work.
    const auto end = middle + (int) ((getValue() - 0.5) * travel);

    return { juce::Rectangle<int> ({ middle, 0 }, { end, getHeight() }).toFloat(),
             getLocalBounds().withWidth (handleThickness).withX ((int) (getValue() * travel)).toFloat() };
}

void OMB_ParameterSlider::paint (juce::Graphics& g)
{
    const auto bar = isCentred && isHorizontal() ? getCentredBar() : getBar();

    g.fillAll (ControlStyle::trackColour (*this, getFade()));
    g.setColour (ControlStyle::valueColour (valueColour, getFade()));
    g.fillRect (bar.fill);
    g.setColour (ControlStyle::handleColour (getFade()));
    g.fillRect (bar.handle);
}

VerticalDragSlider::VerticalDragSlider (OMB_EditorInterface& editor, ParameterId id, HelpTip tip)
    : OMB_ParameterSlider (editor, id, Bubble::none, tip)
{
    // This style is no bar to JUCE, so resized() leaves the drag sensitivity alone.
    setSliderStyle (LinearVertical);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

void VerticalDragSlider::mouseDown (const juce::MouseEvent& event)
{
    OMB_ParameterSlider::mouseDown (event);
    setMouseCursor (ControlStyle::makeDragCursor());
}

void VerticalDragSlider::mouseUp (const juce::MouseEvent& event)
{
    OMB_ParameterSlider::mouseUp (event);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}
