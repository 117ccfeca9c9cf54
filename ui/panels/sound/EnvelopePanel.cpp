/*
 * Builds the controls of one envelope from a single set of parameter ids. The curve is given the
 * same attack, decay, sustain and release as the numbers, so both work on the same parameters. The
 * amount has only a number and does not reach the curve.
 */
#include "ui/panels/sound/EnvelopePanel.h"

#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"

using Style = OMB_NumberDisplaySlider::Style;

OMB_EnvelopePanel::OMB_EnvelopePanel (OMB_EditorInterface& editor, const Source& envelope, juce::Colour colour)
    : attack (editor, envelope.attack, "attack", colour, Style::large, HelpTip::envelopeAttack),
      decay (editor, envelope.decay, "decay", colour, Style::large, HelpTip::envelopeDecay),
      sustain (editor, envelope.sustain, "sustain", colour, Style::large, HelpTip::envelopeSustain),
      release (editor, envelope.release, "release", colour, Style::large, HelpTip::envelopeRelease),
      amount (editor, envelope.amount, "amount", colour, Style::medium, HelpTip::envelopeAmount),
      curve (editor, colour, envelope.attack, envelope.decay, envelope.sustain, envelope.release, envelope.moduleId)
{
    setSize (420, 200);

    addAt (*this, attack, 20, 140);
    addAt (*this, decay, 100, 140);
    addAt (*this, sustain, 180, 140);
    addAt (*this, release, 260, 140);
    addAt (*this, amount, 360, 150);
    addAt (*this, curve, { 20, 50, 380, 80 });

    editor.registerComponent (curve);
}

void OMB_EnvelopePanel::setControlsActive (bool isActive)
{
    // Hidden displays take no mouse events either, so an inactive panel in a stack does not offer
    // its numbers. The curve is told separately because it stays visible.
    for (auto* display : { &attack, &decay, &sustain, &release, &amount })
        display->setVisible (isActive);

    curve.setActive (isActive);
}
