/*
 * Turns a base colour and a control's state into the colour to paint with, and places icons and
 * text. The mouse picks a brighter shade first, then the fade mixes that shade towards a darker
 * one or towards Palette::faded. Nothing is stored here, so a caller passes the current state each
 * time it paints.
 */
#include "ui/frame/style/ControlStyle.h"

#include "icons/dragCursor.h"
#include "ui/frame/style/Fonts.h"

juce::Colour ControlStyle::fadedText (juce::Colour colour, float fade)
{
    return colour.interpolatedWith (Palette::faded, fade);
}

// The far end is the colour's own darker shade, so the hue stays. JUCE divides each channel by 1 +
// darkening: with 0.65 a channel of 165 ends near 100 at full fade.
juce::Colour ControlStyle::fadedSurface (juce::Colour colour, float darkening, float fade)
{
    return colour.interpolatedWith (colour.darker (darkening), fade);
}

juce::Colour ControlStyle::trackColour (const juce::Component& control, float fade)
{
    // A drag that has left the control still counts as hovering, so the track stays lit until the
    // button is released. A disabled control does not light up.
    const auto isHovered = control.isMouseOverOrDragging() && control.isEnabled();
    return fadedSurface (isHovered ? Palette::trackHovered : Palette::track, 0.65f, fade);
}

juce::Colour ControlStyle::valueColour (juce::Colour colour, float fade)
{
    return colour.interpolatedWith (Palette::faded.darker (0.25f), fade);
}

juce::Colour ControlStyle::handleColour (float fade)
{
    return Palette::handle.interpolatedWith (Palette::faded.withBrightness (0.3f), fade);
}

// Pressed is tested first because a pressed box is normally hovered too. A channel of 100 becomes
// 111 under the mouse and 121 when pressed.
juce::Colour ControlStyle::boxShade (juce::Colour colour, bool isHovered, bool isPressed)
{
    return isPressed ? colour.brighter (0.16f) : isHovered ? colour.brighter (0.08f) : colour;
}

// The mouse shade goes in before the fade, so a fully faded box still answers the mouse, only
// darker.
juce::Colour ControlStyle::boxColour (bool isHovered, bool isPressed, float fade)
{
    return fadedSurface (boxShade (Palette::outline, isHovered, isPressed), 0.4f, fade);
}

juce::Colour ControlStyle::switchShade (juce::Colour colour, bool isHovered, bool isPressed)
{
    return isPressed ? colour.brighter (0.2f) : isHovered ? colour.brighter (0.1f) : colour;
}

// The shade parameter takes boxShade or switchShade, which have the same signature. The set keeps
// tinted copies, so the icon passed in may go afterwards.
TintedIconSet ControlStyle::makeIcons (const juce::Drawable& icon, juce::Colour colour, decltype (boxShade)& shade)
{
    return { icon, colour, shade (colour, true, false), shade (colour, true, true) };
}

void ControlStyle::drawIcon (juce::Graphics& g, const juce::Drawable& icon, juce::Rectangle<int> area,
                             juce::RectanglePlacement::Flags horizontalPlacement, float opacity)
{
    using Placement = juce::RectanglePlacement;
    icon.drawWithin (g, area.toFloat(), horizontalPlacement | Placement::yMid | Placement::doNotResize, opacity);
}

void ControlStyle::drawIconAndText (juce::Graphics& g, const juce::Drawable& icon, const juce::String& text, int width,
                                    int height)
{
    constexpr int iconColumnWidth = 20, gap = 6;

    const auto font = Fonts::getCircularFont14();
    // With a width of 100, an icon 16 wide and text 40 wide, the pair takes 62, so the icon starts
    // at 19 and the text at 41.
    const auto left = (width - (icon.getWidth() + gap + font.getStringWidth (text))) / 2;

    drawIcon (g, icon, { left, 0, iconColumnWidth, height }, juce::RectanglePlacement::xLeft);
    g.setFont (font);
    g.drawText (text, left + icon.getWidth() + gap, 0, width - iconColumnWidth, height,
                juce::Justification::centredLeft);
}

juce::MouseCursor ControlStyle::makeDragCursor()
{
    juce::Image image (juce::Image::ARGB, 30, 22, true);
    {
        // The inner block ends the Graphics before the image is handed to the cursor, so that all
        // drawing has reached the pixels by then.
        juce::Graphics g (image);
        Icons::dragCursor()->draw (g, 1.0f);
    }

    return { image, 14, 5 };
}
