#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

using Icon = std::unique_ptr<juce::Drawable>;

/** The editor's vector artwork, named by meaning.

    The build turns each file resources/icons/name.svg into a function Icons::name(), declared in "icons/name.h".
    Whatever is to take a control's colour is drawn in white.
*/
namespace Icons
{
Icon fromSvg (const char* svgText);

/** A copy in which one colour has been replaced. */
Icon tinted (const juce::Drawable&, juce::Colour tint, juce::Colour replaced = juce::Colours::white);
} // namespace Icons

/** An icon in the three shades of a button: at rest, under the mouse and pressed. */
class TintedIconSet
{
public:
    /** The other two shades are the colour brightened as a button's text is. */
    TintedIconSet (const juce::Drawable&, juce::Colour normal);
    TintedIconSet (const juce::Drawable&, juce::Colour normal, juce::Colour hovered, juce::Colour pressed);

    const juce::Drawable& get (bool isHovered = false, bool isPressed = false) const;

private:
    Icon normalIcon, hoveredIcon, pressedIcon;
};
