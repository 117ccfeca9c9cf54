#pragma once

#include "ui/frame/style/HelpTip.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The frequency axis of the spectrum view: ten octaves, and the three bands of the bass range. */
namespace SpectrumAxis
{
constexpr float lowestFrequency = 20.0f;

// Where each band begins, in hertz.
constexpr float subBand = 30.0f;
constexpr float mainBassBand = 65.0f;
constexpr float harmonicsBand = 260.0f;

/** A position runs from 0 at the left edge of the plot to 1 at its right edge. */
float spectrumFrequencyForPosition (float position);
float spectrumPositionForFrequency (float hertz);

int getXForFrequency (float hertz, int plotWidth);

HelpTip getBandHelp (float hertz);

struct Caption
{
    juce::String text;
    int tickX;
    juce::Range<int> extent;
};

/** The captions that fit under a plot, from right to left. Of two that would touch, the higher frequency stays. */
std::vector<Caption> layOutCaptions (int plotWidth, const juce::Font&);
} // namespace SpectrumAxis
