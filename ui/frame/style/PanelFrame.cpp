/*
 * Paints panel gradients that all end in one dark grey, so that flat pieces in that grey join them
 * without a seam.
 */
#include "ui/frame/style/PanelFrame.h"

namespace
{
const juce::Colour tabTop { 0xff2a2d31 };

juce::ColourGradient makeGradient (juce::Rectangle<int> area, juce::Colour top)
{
    return juce::ColourGradient::vertical (top, Palette::panelBottom, area);
}
} // namespace

void PanelFrame::fillBackground (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour top)
{
    g.setGradientFill (makeGradient (bounds, top));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);
}

void PanelFrame::fillSplitBackground (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour top,
                                      juce::Colour strip)
{
    const auto lower = bounds.removeFromBottom (lowerStripHeight);

    g.setColour (strip);
    // Squares off the strip's top corners, which the rounded fill after it would leave open.
    g.fillRect (lower.withHeight (10));
    g.fillRoundedRectangle (lower.toFloat(), cornerSize);

    fillBackground (g, bounds, top);
    g.setColour (Palette::panelBottom);
    // The bounds now hold only the upper part, whose rounded bottom corners this covers.
    g.fillRect (bounds.removeFromBottom (4));
}

void PanelFrame::fillTabBackground (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    // The gradient ends 150 pixels above the bottom, and its last colour fills the rest.
    g.setGradientFill (makeGradient (bounds.withTrimmedBottom (lowerStripHeight), tabTop));
    g.fillRect (bounds);

    g.setColour (Palette::outline);
    g.fillRect (bounds.removeFromLeft (1));
    g.fillRect (bounds.removeFromRight (1));
}

void PanelFrame::drawOutline (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour colour)
{
    g.setColour (colour);
    // Moved in by half a pixel, the centred stroke covers just the outermost pixels.
    g.drawRoundedRectangle (bounds.toFloat().reduced (0.5f), cornerSize, 1.0f);
}
