/*
 * Puts a caption and a pair of arrows above a draggable number, with sizes and fonts taken from a
 * table by style. The number is a child that takes the mouse and reports by action messages, from
 * which this class keeps the hover state that lights the arrows. Fades are handed down to the
 * child. The last class adds a second binding that copies its parameter into the settings.
 */
#include "ui/frame/controls/NumberDisplaySlider.h"

#include "core/settings/ModelManager.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

namespace
{
using ValueStyle = OMB_NumberDisplaySliderValue::Style;

constexpr int numberTop = 20;
constexpr int arrowsGap = 5;

struct Look
{
    int width, height;
    ValueStyle valueStyle;
    float labelHeight;
    juce::uint8 labelAlpha;
};

const Look& getLook (OMB_NumberDisplaySlider::Style style)
{
    // Indexed by the numeric value of OMB_NumberDisplaySlider::Style, so the rows must stay in the
    // order of that enum, and a new style needs a row here.
    static constexpr Look looks[] { { 70, 35, ValueStyle::compact, 14.0f, 0xe6 },
                                    { 30, 35, ValueStyle::bare, 14.0f, 0xe6 },
                                    { 70, 50, ValueStyle::large, 14.0f, 0xe6 },
                                    { 40, 40, ValueStyle::medium, 14.0f, 0xe6 },
                                    { 40, 40, ValueStyle::medium, 12.0f, 0x99 } };

    return looks[(std::size_t) style];
}
} // namespace

OMB_NumberDisplaySlider::OMB_NumberDisplaySlider (OMB_EditorInterface& editor, ParameterId id,
                                                  const juce::String& labelText, juce::Colour colour, Style styleToDraw,
                                                  HelpTip tip)
    : label (labelText), style (styleToDraw), value (editor, id, colour, getLook (style).valueStyle, tip)
{
    addAndMakeVisible (value);
    value.addActionListener (this);

    // A label 62 wide with arrows 7 wide would need 62 + 5 + 7 = 74 pixels, so a compact display
    // would grow from 70 to 74.
    const auto headingWidth = getLabelWidth() + arrowsGap + arrows.get().getWidth();
    setSize (std::max (getLook (style).width, headingWidth), getLook (style).height);
}

int OMB_NumberDisplaySlider::getLabelWidth() const
{
    // Measured in one font for every style. mediumQuiet draws its label smaller, so its arrows
    // stand a little further from the text.
    return Fonts::getCircularFont14().getStringWidth (label);
}

void OMB_NumberDisplaySlider::actionListenerCallback (const juce::String& message)
{
    if (message == Action::draggableAreaEntered)
        hoverState = HoverState::inside;
    else if (message == Action::draggableAreaPressed)
        hoverState = HoverState::down;
    else if (message == Action::draggableAreaExited)
        hoverState = HoverState::outside;

    repaint();
}

void OMB_NumberDisplaySlider::fadeChanged()
{
    value.setFade (getFade());
    repaint();
}

void OMB_NumberDisplaySlider::resized()
{
    // The number keeps the width of its style even where a long label has widened the whole. In
    // the compact style it gets 70 by 15, below the heading, and only that area reports the mouse.
    value.setBounds (getLocalBounds().withWidth (getLook (style).width).withTrimmedTop (numberTop));
}

void OMB_NumberDisplaySlider::paint (juce::Graphics& g)
{
    const auto& look = getLook (style);
    const auto labelWidth = getLabelWidth();

    g.setColour (ControlStyle::fadedText (Palette::caption.withAlpha (look.labelAlpha), getFade()));
    g.setFont (Fonts::getCircularFont (look.labelHeight));
    g.drawFittedText (label, 0, 0, labelWidth, 15, juce::Justification::topLeft, 1);

    // Drawn from the tracked state, as the mouse is over the child and not over this component.
    // Outside, both flags are false and the arrows keep their idle colour.
    arrows.get (hoverState == HoverState::inside, hoverState == HoverState::down)
        .drawAt (g, (float) (labelWidth + arrowsGap), 1.0f, 1.0f - getFade());
}

OMB_NumberDisplaySliderGlobalVal::OMB_NumberDisplaySliderGlobalVal (OMB_EditorInterface& editor, ParameterId id,
                                                                    const juce::String& settingsKey,
                                                                    const juce::String& labelText, juce::Colour colour)
    : OMB_NumberDisplaySlider (editor, id, labelText, colour, Style::medium),
      binding (editor, id,
               [&editor, settingsKey] (const auto& change)
               { editor.getModelManager().setAndSave (settingsKey, (double) change.normalised); })
{
}
