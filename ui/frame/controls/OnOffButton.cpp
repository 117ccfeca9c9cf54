/*
 * A toggle button kept in step with a parameter in both directions: a click writes 1 or 0 through
 * the binding, and a change of the parameter sets the toggle without a notification, so it cannot
 * echo back.
 */
#include "ui/frame/controls/OnOffButton.h"

#include "ui/frame/style/ControlStyle.h"

OMB_OnOffButton::OMB_OnOffButton (OMB_EditorInterface& editor, ParameterId id)
    : UnfocusedButton ("OnOff"),
      binding (editor, id,
               [this] (const auto& change) { setToggleState (change.normalised != 0.0f, juce::dontSendNotification); })
{
    setClickingTogglesState (true);
    onClick = [this] { binding.setValue (getToggleState() ? 1.0f : 0.0f); };
    // Takes over the parameter's present state, which building the binding does not do.
    binding.refresh();
}

void OMB_OnOffButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    const auto colour = getToggleState() ? Palette::accent : Palette::inactive;
    const auto centre = getLocalBounds().getCentre().toFloat();
    const auto radius = std::min (centre.x, centre.y) - 1.0f;
    const juce::PathStrokeType stroke (2.0f);

    g.setColour (ControlStyle::switchShade (colour, isHovered, isPressed));

    // The ring is stroked twice, which firms its edge.
    juce::Path symbol;
    // Angles run clockwise from twelve o'clock, so 0.2 pi to 1.8 pi leaves a gap of 72 degrees at
    // the top for the bar.
    symbol.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.2f * pi, 1.8f * pi, true);
    g.strokePath (symbol, stroke);

    symbol.startNewSubPath (centre.x, 0.0f);
    symbol.lineTo (centre.x, 0.45f * (float) getWidth());
    g.strokePath (symbol, stroke);
}
