#pragma once

#include "library/samples/Sample.h"

#include <juce_graphics/juce_graphics.h>

/** Draws the first channel of a sample straight from its audio: the lowest and highest frame under each pixel. */
namespace OMB_AudioThumbnail
{
/** Lays a span of the sample, in seconds, over a span of pixels. Only what falls inside the area is drawn. */
void drawChannel (juce::Graphics&, const OMB_Sample&, juce::Rectangle<int> area, juce::Range<double> seconds,
                  juce::Range<double> pixels);
} // namespace OMB_AudioThumbnail
