/*
 * Draws a tab as an icon and a caption in one colour, and broadcasts its name once a click has
 * switched it on.
 */
#include "ui/frame/controls/PanelButton.h"

#include "ui/frame/style/ControlStyle.h"

namespace
{
const juce::Colour hoverVeil { 0x14ffffff };
} // namespace

OMB_PanelButton::OMB_PanelButton (const juce::String& label, juce::Colour tabColour, const juce::Drawable& picture)
    : UnfocusedButton (label), colour (tabColour), icon (Icons::tinted (picture, colour))
{
    setSize (90, 60);
    // The tab reacts to the press and does not wait for the release.
    setTriggeredOnMouseDown (true);
}

void OMB_PanelButton::clicked()
{
    if (getToggleState())
        sendActionMessage (getName());
}

void OMB_PanelButton::paintButton (juce::Graphics& g, bool isHovered, bool)
{
    if (isHovered)
        g.fillAll (hoverVeil);

    g.setColour (colour);
    ControlStyle::drawIconAndText (g, *icon, getButtonText(), getWidth(), getHeight());

    // The selected tab has a line one pixel high along its bottom edge.
    if (getToggleState())
        g.fillRect (1, getHeight() - 1, getWidth() - 2, 1);
}
