#pragma once

#include "ui/frame/style/Palette.h"

/** The backgrounds and outlines that panels and boxes share. */
namespace PanelFrame
{
constexpr float cornerSize = 2.0f;
constexpr int lowerStripHeight = 150;

/** A gradient from the given colour at the top down to the panels' darkest grey, with rounded corners. */
void fillBackground (juce::Graphics&, juce::Rectangle<int> bounds, juce::Colour top = Palette::panelTop);

/** The gradient above a flat lower strip, with square corners where the two meet. */
void fillSplitBackground (juce::Graphics&, juce::Rectangle<int> bounds, juce::Colour top = Palette::panelTop,
                          juce::Colour strip = Palette::strip);

/** The opaque background of a tab of the sound panel, with the piece of the panel's outline on either side. Leaves
    the outline's colour set, for the tab's own dividers. */
void fillTabBackground (juce::Graphics&, juce::Rectangle<int> bounds);

/** A rounded line of one pixel just inside the bounds. */
void drawOutline (juce::Graphics&, juce::Rectangle<int> bounds, juce::Colour = Palette::outline);
} // namespace PanelFrame
