/*
 * Tints the wordmark once at construction, then draws it at the top left of its fixed bounds, in
 * proportion, ignoring hover and press.
 */
#include "ui/frame/window/LogoButton.h"

#include "icons/productLogo.h"
#include "ui/frame/style/Palette.h"

OMB_LogoButton::OMB_LogoButton() : logo (Icons::tinted (*Icons::productLogo(), Palette::accent))
{
    setBounds (42, 21, 98, 24);
    setWantsKeyboardFocus (false);
}

void OMB_LogoButton::paintButton (juce::Graphics& g, bool, bool)
{
    using Placement = juce::RectanglePlacement;
    logo->drawWithin (g, getLocalBounds().toFloat(), Placement::xLeft | Placement::yTop, 1.0f);
}
