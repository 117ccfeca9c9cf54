/*
 * Paints an icon with its name, in the given colour while the button is on and in the inactive
 * colour otherwise. Both icon sets are tinted once, in the constructor, and painting picks one by
 * the toggle state.
 */
#include "ui/frame/controls/WaveTypeButton.h"

#include "ui/frame/style/ControlStyle.h"

using ControlStyle::switchShade;

// onIcons is tinted from the member onColour, which therefore has to stay declared before it.
OMB_WaveTypeButton::OMB_WaveTypeButton (OMB_EditorInterface& editor, const juce::String& label, juce::Colour colour,
                                        const juce::Drawable& icon, HelpTip tip)
    : UnfocusedButton (label), HelpTipClient (editor, *this, tip), onColour (colour),
      onIcons (ControlStyle::makeIcons (icon, onColour, switchShade)),
      offIcons (ControlStyle::makeIcons (icon, Palette::inactive, switchShade))
{
    setSize (60, 20);
    setClickingTogglesState (true);
}

void OMB_WaveTypeButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto& icon = (getToggleState() ? onIcons : offIcons).get (isHovered, isPressed);

    // Uses the same shading function as the icon sets, so both react alike to hovering and
    // pressing.
    g.setColour (switchShade (getToggleState() ? onColour : Palette::inactive, isHovered, isPressed));
    ControlStyle::drawIconAndText (g, icon, getButtonText(), getWidth(), getHeight());
}
