/*
 * Stacks the sample editor and the tuner, and draws the lines that set off the lower area.
 */
#include "ui/panels/sound/SamplerPanel.h"

#include "ui/frame/Layout.h"
#include "ui/frame/style/PanelFrame.h"

OMB_SamplerPanel::OMB_SamplerPanel (OMB_EditorInterface& editor) : sampleEditor (editor), tuner (editor)
{
    setOpaque (true);
    setSize (420, 380);

    sampleEditor.addActionListener (this);

    addAt (*this, sampleEditor, 0, 0);
    addAt (*this, tuner, 0, 210);
}

void OMB_SamplerPanel::paint (juce::Graphics& g)
{
    constexpr auto dividerX = 230.0f;
    // Taken from the tuner's bounds, so the lines follow if it is moved or resized. Only the
    // divider's x is fixed.
    const auto lower = tuner.getBounds().toFloat();

    PanelFrame::fillTabBackground (g, getLocalBounds());
    g.drawLine ({ lower.getTopLeft(), lower.getTopRight() });
    g.drawLine (dividerX, lower.getY(), dividerX, lower.getBottom());
}
