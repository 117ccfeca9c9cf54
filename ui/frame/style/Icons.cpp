/*
 * Parses SVG text into drawables and makes recoloured copies of them, which TintedIconSet keeps
 * ready for each mouse state.
 */
#include "ui/frame/style/Icons.h"

#include "ui/frame/style/Palette.h"

Icon Icons::fromSvg (const char* svgText)
{
    if (const auto svg = juce::parseXMLIfTagMatches (juce::String::fromUTF8 (svgText), "svg"))
        return juce::Drawable::createFromSVG (*svg);

    // Text without an svg root stops a debug build. Otherwise an empty drawable comes back, so
    // callers can dereference the result.
    jassertfalse;
    return std::make_unique<juce::DrawableComposite>();
}

// Only the exact replaced colour changes, and other shades stay. The source icon is left as it
// was.
Icon Icons::tinted (const juce::Drawable& icon, juce::Colour tint, juce::Colour replaced)
{
    auto copy = icon.createCopy();
    copy->replaceColour (replaced, tint);
    return copy;
}

TintedIconSet::TintedIconSet (const juce::Drawable& icon, juce::Colour normal)
    : TintedIconSet (icon, normal, Palette::textShade (normal, true, false), Palette::textShade (normal, true, true))
{
}

TintedIconSet::TintedIconSet (const juce::Drawable& icon, juce::Colour normal, juce::Colour hovered,
                              juce::Colour pressed)
    : normalIcon (Icons::tinted (icon, normal)), hoveredIcon (Icons::tinted (icon, hovered)),
      pressedIcon (Icons::tinted (icon, pressed))
{
}

const juce::Drawable& TintedIconSet::get (bool isHovered, bool isPressed) const
{
    // Pressed wins over hovered.
    return isPressed ? *pressedIcon : isHovered ? *hoveredIcon : *normalIcon;
}
