/*
 * Paints a rotary slider as a thick ring: the whole track, the part up to the value over it, and a
 * pointer across the ring at the value's angle.
 */
#include "ui/frame/controls/ParameterKnob.h"

#include "ui/frame/style/ControlStyle.h"

OMB_ParameterKnob::OMB_ParameterKnob (OMB_EditorInterface& editor, ParameterId id, HelpTip tip)
    : BoundSlider (editor, id, RotaryHorizontalVerticalDrag, Bubble::shown, tip)
{
    setSize (60, 60);
}

void OMB_ParameterKnob::paint (juce::Graphics& g)
{
    constexpr float thickness = 10.0f;

    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto outerRadius = std::min (centre.x, centre.y);
    const auto rotary = getRotaryParameters();
    const auto valueAngle = juce::jmap ((float) getValue(), rotary.startAngleRadians, rotary.endAngleRadians);

    const auto drawArc = [&] (float endAngle, juce::Colour colour)
    {
        // A stroke is centred on its path, so half the thickness comes off to keep the outer edge
        // in bounds. At 60 by 60 the path has radius 25 and the ring runs from 20 to 30.
        const auto radius = outerRadius - thickness / 2.0f;

        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, rotary.startAngleRadians, endAngle, true);
        g.setColour (colour);
        g.strokePath (arc, juce::PathStrokeType (thickness));
    };

    drawArc (rotary.endAngleRadians, ControlStyle::trackColour (*this, getFade()));
    drawArc (valueAngle, ControlStyle::valueColour (Palette::accent, getFade()));

    juce::Path pointer;
    // Built pointing up from the origin, then rotated and only then moved. Moved first, it would
    // swing around the component's corner.
    pointer.addRectangle (-2.0f, -outerRadius, 4.0f, thickness);
    g.setColour (ControlStyle::handleColour (getFade()));
    g.fillPath (pointer, juce::AffineTransform::rotation (valueAngle).translated (centre));
}
