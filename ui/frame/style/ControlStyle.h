#pragma once

#include "ui/frame/style/Icons.h"
#include "ui/frame/style/Palette.h"

/** The shades and strokes that the controls share. A fade runs from 0, shown, to 1, for a module that is off. */
namespace ControlStyle
{
juce::Colour fadedText (juce::Colour, float fade);

/** Darker by the given amount at full fade. */
juce::Colour fadedSurface (juce::Colour, float darkening, float fade);

/** The three parts of a knob or a bar. */
juce::Colour trackColour (const juce::Component&, float fade);
juce::Colour valueColour (juce::Colour, float fade);
juce::Colour handleColour (float fade);

/** The gentle answer of a small box, and of what is in it, to the mouse. */
juce::Colour boxShade (juce::Colour, bool isHovered, bool isPressed);
juce::Colour boxColour (bool isHovered, bool isPressed, float fade);

/** The firmer answer of a bare symbol. */
juce::Colour switchShade (juce::Colour, bool isHovered, bool isPressed);

/** An icon in the three shades that one of those functions gives a colour. */
TintedIconSet makeIcons (const juce::Drawable&, juce::Colour, decltype (boxShade)& shade);

/** Draws an icon at its own size, vertically centred, against one side of the area or in its middle. */
void drawIcon (juce::Graphics&, const juce::Drawable&, juce::Rectangle<int> area,
               juce::RectanglePlacement::Flags horizontalPlacement, float opacity = 1.0f);

/** An icon and the text after it, centred together in an area at the origin. The text takes the current colour. */
void drawIconAndText (juce::Graphics&, const juce::Drawable&, const juce::String& text, int width, int height);

/** Takes the place of the pointer while a value is dragged up and down. */
juce::MouseCursor makeDragCursor();
} // namespace ControlStyle
