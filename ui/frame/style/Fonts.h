#pragma once

#include <juce_graphics/juce_graphics.h>

/** The two embedded typefaces: Circular for text, Bebas for numeric read-outs. Heights are in pixels before the zoom.

    The typefaces are loaded on first use and go when JUCE shuts down, so never keep a font in a static variable.
*/
namespace Fonts
{
constexpr auto circularFontName = "AS Circular Book";
constexpr auto bebasFontName = "Bebas Neue Book";

juce::Font getCircularFont (float height);
juce::Font getBebasFont (float height);

// clang-format off
inline juce::Font getCircularFont7()  { return getCircularFont (7.0f); }
inline juce::Font getCircularFont12() { return getCircularFont (12.0f); }
inline juce::Font getCircularFont14() { return getCircularFont (14.0f); } ///< The editor's standard font.
inline juce::Font getCircularFont16() { return getCircularFont (16.0f); }
inline juce::Font getCircularFont20() { return getCircularFont (20.0f); }
inline juce::Font getCircularFont30() { return getCircularFont (30.0f); }
inline juce::Font getBebasFont16()    { return getBebasFont (16.0f); }
inline juce::Font getBebasFont20()    { return getBebasFont (20.0f); }
inline juce::Font getBebasFont34()    { return getBebasFont (34.0f); }
// clang-format on

/** The embedded typeface of that name; null for any other. */
juce::Typeface::Ptr findTypeface (const juce::String& name);
} // namespace Fonts
