/*
 * Draws an icon beside a text in an "on" or an "off" colour, and can tie its toggle state to a
 * switch parameter. For that form, a click writes through onClick into the binding, and the
 * binding's callback sets the toggle state in return. The plain form has no binding and leaves
 * onClick to its owner. Both share the painting, in which text, icon and outline follow the fade.
 */
#include "ui/frame/controls/ImageParameterButton.h"

#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

namespace
{
constexpr int textMargin = 6;
} // namespace

OMB_ImageParameterButton::OMB_ImageParameterButton (OMB_EditorInterface& editor, ParameterId id, juce::Colour colour,
                                                    const juce::Drawable& icon, const juce::String& label,
                                                    Frame frameToDraw, HelpTip tip)
    : OMB_ImageParameterButton (editor, colour, icon, label, TextSide::left, tip)
{
    frame = frameToDraw;
    setClickingTogglesState (true);
    // The button has already flipped its state when onClick runs, so this writes the new state. It
    // needs the binding, which exists only in this form.
    onClick = [this] { binding->setValue (getToggleState() ? 1.0f : 0.0f); };

    binding.emplace (editor, id,
                     [this] (const auto& change) { setToggleState (change.real != 0.0f, juce::dontSendNotification); });
    binding->refresh();
}

OMB_ImageParameterButton::OMB_ImageParameterButton (OMB_EditorInterface& editor, juce::Colour colour,
                                                    const juce::Drawable& icon, const juce::String& label,
                                                    TextSide side, HelpTip tip)
    : UnfocusedButton (label), HelpTipClient (editor, *this, tip), onColour (colour),
      onIcons (ControlStyle::makeIcons (icon, onColour, ControlStyle::boxShade)),
      offIcons (ControlStyle::makeIcons (icon, Palette::text, ControlStyle::boxShade)), textSide (side)
{
}

void OMB_ImageParameterButton::setWideIconMargin()
{
    iconMargin = 5;
    repaint();
}

void OMB_ImageParameterButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    if (frame == Frame::outlined)
    {
        g.setColour (ControlStyle::boxColour (isHovered, isPressed, getFade()));
        g.drawRect (getLocalBounds());
    }

    const auto font = Fonts::getCircularFont14();
    // The text's width plus one margin. With a text 40 wide in a button of 100, this is 46: on the
    // left the text starts at 6 and the icon gets 46 to 100, on the right the text starts at 54
    // and the icon gets 0 to 54.
    const auto textRoom = font.getStringWidth (getButtonText()) + textMargin;
    const auto isTextLeft = textSide == TextSide::left;
    const auto colour = ControlStyle::boxShade (getToggleState() ? onColour : Palette::text, isHovered, isPressed);

    g.setColour (ControlStyle::fadedText (colour, getFade()));
    g.setFont (font);
    g.drawFittedText (getButtonText(), getLocalBounds().withX (isTextLeft ? textMargin : getWidth() - textRoom),
                      juce::Justification::centredLeft, 1);

    const auto row = getLocalBounds().reduced (0, iconMargin);
    const auto iconArea = isTextLeft ? row.withTrimmedLeft (textRoom) : row.withTrimmedRight (textRoom);
    const auto& icon = (getToggleState() ? onIcons : offIcons).get (isHovered, isPressed);
    icon.drawWithin (g, iconArea.toFloat(), juce::RectanglePlacement::centred, 1.0f - getFade());
}
