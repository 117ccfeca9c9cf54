#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/Icons.h"
#include "ui/frame/style/Palette.h"

/** A bare text, which sizes itself to fit. While it is on it shows juce::TextButton::textColourOnId, if that is set. */
class OMB_TextButton : public UnfocusedButton
{
public:
    enum class Size
    {
        normal = 14,
        large = 20
    };

    explicit OMB_TextButton (const juce::String& text, Size = Size::normal);

    void setTextColour (juce::Colour);

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const juce::Font font;
    juce::Colour colour = Palette::text;
};

/** A bare icon, whose white takes the given colour. */
class OMB_ImageButton : public UnfocusedButton
{
public:
    enum class Scaling
    {
        natural,
        fit
    };

    OMB_ImageButton (const juce::Drawable& icon, const juce::String& name, juce::Colour, Scaling);

    /** Moves an icon at its natural size down from the centre. */
    void setVerticalOffset (int pixels);

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const TintedIconSet icons;
    const Scaling scaling;
    int verticalOffset = 0;
};

/** A link that leaves the instrument: a text in a box, with an arrow at its end. */
class OMB_ImageTextButton : public UnfocusedButton
{
public:
    /** The background may be transparent. */
    OMB_ImageTextButton (const juce::String& text, juce::Colour background, juce::Colour);

    void setLargeFont();
    void setOutlineOnly();

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const juce::Colour backgroundColour, colour;
    const TintedIconSet arrows;
    juce::Font font;
    bool isFilled = true;
};

/** A text on a disc in juce::TextButton::buttonColourId. */
class OMB_CircleButton : public UnfocusedButton
{
public:
    explicit OMB_CircleButton (const juce::String& label) : UnfocusedButton (label) {}

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;
};
