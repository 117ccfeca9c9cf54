/*
 * Frames a draggable number and puts a label or a tinted icon in front of it. The number is a
 * child that fills the whole box and handles the mouse; this class asks it for its hover and press
 * state when painting. Whether an icon is present decides which of the two looks is drawn.
 */
#include "ui/frame/controls/BoxDisplaySlider.h"

#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

OMB_BoxDisplaySlider::OMB_BoxDisplaySlider (OMB_EditorInterface& editor, ParameterId id, juce::Colour colour,
                                            const juce::String& labelText, HelpTip tip)
    : label (labelText), value (editor, id, colour, OMB_NumberDisplaySliderValue::Style::boxed, tip)
{
    addAndMakeVisible (value);
    setSize (70, 20);
}

OMB_BoxDisplaySlider::OMB_BoxDisplaySlider (OMB_EditorInterface& editor, ParameterId id, juce::Colour colour,
                                            const juce::Drawable& picture, HelpTip tip)
    : OMB_BoxDisplaySlider (editor, id, colour, juce::String(), tip)
{
    // Set after the delegated constructor, which leaves the icon null; paint takes a null icon to
    // mean the label form.
    icon = Icons::tinted (picture, colour);
}

void OMB_BoxDisplaySlider::paint (juce::Graphics& g)
{
    const auto isHovered = value.isMouseOverOrDragging();
    const auto isPressed = value.isMouseButtonDown();

    g.setColour (ControlStyle::boxColour (isHovered, isPressed, icon != nullptr ? getFade() : 0.0f));
    g.drawRect (getLocalBounds());

    if (icon == nullptr)
    {
        g.setColour (Palette::accent);
        g.setFont (Fonts::getCircularFont14());
        g.drawText (label, getLocalBounds().withX (8), juce::Justification::centredLeft);
        return;
    }

    const auto opacity = 1.0f - getFade();
    ControlStyle::drawIcon (g, *icon, getLocalBounds().withX (5), juce::RectanglePlacement::xLeft, opacity);
    // At a width of 70 the arrows start at 60. The boxed number stops at 55, because its own paint
    // keeps 15 pixels free on the right.
    arrows.get (isHovered, isPressed).drawAt (g, (float) (getWidth() - 10), 4.0f, opacity);
}
