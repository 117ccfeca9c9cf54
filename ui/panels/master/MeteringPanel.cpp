/*
 * Places the read-out, spectrum, limiter and width control at constant positions in a 420 by 270
 * panel, and paints the frame and title behind them.
 */
#include "ui/panels/master/MeteringPanel.h"

#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_MeteringPanel::OMB_MeteringPanel (OMB_EditorInterface& editor)
    : readOut (editor), spectrum (editor), limiter (editor), stereoWidth (editor)
{
    setSize (420, 270);

    addAt (*this, readOut, { 285, 20, 120, 40 });
    addAt (*this, spectrum, { 0, 60, 320, 210 });
    addAt (*this, limiter, { 345, 70, 80, 150 });
    addAt (*this, stereoWidth, { 355, 230, 25, 30 });

    editor.registerComponent (readOut);
    editor.registerComponent (spectrum);
}

void OMB_MeteringPanel::paint (juce::Graphics& g)
{
    PanelFrame::fillBackground (g, getLocalBounds());
    PanelFrame::drawOutline (g, getLocalBounds());
    // Runs along the top edge of the spectrum, which is placed at y = 60, in the colour current
    // after drawOutline().
    g.fillRect (0, 60, getWidth(), 1);

    g.setColour (Palette::caption);
    g.setFont (Fonts::getCircularFont20());
    g.drawFittedText ("master", 20, 20, 50, 20, juce::Justification::left, 1);
}
