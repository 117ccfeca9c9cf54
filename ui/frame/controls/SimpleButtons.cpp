/*
 * Paints bare texts, bare icons, boxed links and discs from stored colours and the hover and press
 * flags that JUCE passes in. The setters change one stored value and ask for a repaint, so what a
 * button looks like is decided in its paintButton(). Toggle state matters only to the text button.
 */
#include "ui/frame/controls/SimpleButtons.h"

#include "icons/linkArrow.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_TextButton::OMB_TextButton (const juce::String& label, Size size)
    : UnfocusedButton (label), font (Fonts::getCircularFont ((float) size))
{
    // The enum's value is both the font height and the button height, so Size::large gives 20 for
    // each. The font is a member initialised above, ready to measure the label.
    setSize (font.getStringWidth (label), (int) size);
}

void OMB_TextButton::setTextColour (juce::Colour newColour)
{
    colour = newColour;
    repaint();
}

void OMB_TextButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    constexpr auto onColourId = juce::TextButton::textColourOnId;
    // Asks whether the colour was set on this very button. Without that check, findColour() would
    // fall back to the look and feel, and a button that is on would change colour unasked.
    const auto showsOn = getToggleState() && isColourSpecified (onColourId);

    g.setColour (Palette::textShade (showsOn ? findColour (onColourId) : colour, isHovered, isPressed));
    g.setFont (font);
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::topLeft);
}

OMB_ImageButton::OMB_ImageButton (const juce::Drawable& icon, const juce::String& name, juce::Colour colour,
                                  Scaling iconScaling)
    : UnfocusedButton (name), icons (icon, colour), scaling (iconScaling)
{
}

void OMB_ImageButton::setVerticalOffset (int pixels)
{
    verticalOffset = pixels;
    repaint();
}

void OMB_ImageButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    // Scales the icon to the button's bounds; verticalOffset plays no part here.
    if (scaling == Scaling::fit)
    {
        icons.get (isHovered, isPressed)
            .drawWithin (g, getLocalBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
        return;
    }

    // On whole pixels, so that thin strokes stay sharp.
    const auto& icon = icons.get (isHovered || isPressed);
    // Moves the icon's own centre onto the button's. In a button 24 high, an icon 10 high that
    // starts at 0 is moved down by 12 - 5 = 7, and verticalOffset is added to that.
    const auto offset = getLocalBounds().getCentre() - icon.getBounds().getCentre();
    icon.drawAt (g, (float) offset.x, (float) (offset.y + verticalOffset), 1.0f);
}

// The arrows are tinted from the member colour, so colour has to stay declared before arrows in
// the class.
OMB_ImageTextButton::OMB_ImageTextButton (const juce::String& label, juce::Colour background, juce::Colour textColour)
    : UnfocusedButton (label), backgroundColour (background), colour (textColour), arrows (*Icons::linkArrow(), colour),
      font (Fonts::getCircularFont14())
{
}

void OMB_ImageTextButton::setLargeFont()
{
    font = Fonts::getCircularFont20();
    repaint();
}

void OMB_ImageTextButton::setOutlineOnly()
{
    isFilled = false;
    repaint();
}

void OMB_ImageTextButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    constexpr int margin = 10;

    // For the box, a press counts only while the mouse is over it; the arrow and the text take the
    // press flag as it is.
    g.setColour (Palette::surfaceShade (backgroundColour, isHovered, isHovered && isPressed));

    if (isFilled)
        g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);
    else
        g.drawRect (getLocalBounds());

    // The arrow is a third of the height, which also centres it: in a box of 200 by 30 it is 10
    // wide and sits at x 180, y 10, leaving the margin of 10 at the end.
    const auto side = getHeight() / 3;
    const juce::Rectangle arrowArea (getWidth() - side - margin, side, side, side);
    arrows.get (isHovered, isPressed).drawWithin (g, arrowArea.toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);

    g.setColour (Palette::textShade (colour, isHovered, isPressed));
    g.setFont (font);
    g.drawText (getButtonText(), getLocalBounds().withX (margin), juce::Justification::centredLeft, false);
}

void OMB_CircleButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    // A press takes back half of the light that the mouse brought.
    const auto light = isPressed ? 0.5f : isHovered ? 1.0f : 0.0f;

    // Hovering brightens the disc by 0.1 and the label by 0.8; a press brings these to 0.05 and
    // 0.4.
    g.setColour (findColour (juce::TextButton::buttonColourId).brighter (0.1f * light));
    g.fillEllipse (getLocalBounds().toFloat());

    g.setColour (Palette::text.brighter (0.8f * light));
    g.setFont (Fonts::getCircularFont14());
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred);
}
