/*
 * Keeps a slider and one parameter in step, both on a normalised range from 0 to 1. A move of the
 * slider runs through valueChanged into the binding, and a change of the parameter comes back
 * through parameterChanged. Dragging opens and closes the binding's gesture, and while that is
 * open the parameter does not move the slider. Subclasses draw the control and can use getBar for
 * its geometry.
 */
#include "ui/frame/controls/BoundSlider.h"

#include "core/parameters/ValueText.h"

BoundSlider::BoundSlider (OMB_EditorInterface& editor, ParameterId id, SliderStyle style, Bubble bubbleMode,
                          HelpTip tip)
    : Slider (style, NoTextBox), HelpTipClient (editor, *this, tip),
      binding (editor, id, [this] (const auto& change) { parameterChanged (change.normalised); })
{
    // The starting value is set without notification, so that building a slider does not write to
    // its parameter.
    setRange (0.0, 1.0, (double) 0.001f);
    setValue (binding.getValue(), juce::dontSendNotification);
    setTitle (binding.getInfo().displayName);

    if (bubbleMode == Bubble::shown)
        bubble.emplace (editor, *this, binding.getInfo().unit);
}

void BoundSlider::setBubbleAbove()
{
    if (bubble)
        bubble->setAllowedPlacement (juce::BubbleComponent::above);
}

juce::String BoundSlider::getBubbleCaption() const
{
    return getParameter().getValueCaption();
}

juce::String BoundSlider::getBubbleText()
{
    return formatParameterValue (binding.getValue(), binding.getRealValue(), binding.getInfo()).text;
}

// The handle travels the length less its own thickness, so it stays inside at both ends. At 104
// wide and a value of 0.25 it lies from 25 to 29 and the fill from 0 to 29. Upright, values grow
// from the bottom: at 104 high it lies from 75 to 79 and the fill from 79 to 104.
BoundSlider::Bar BoundSlider::getBar() const
{
    constexpr auto thickness = (float) handleThickness;

    const auto bounds = getLocalBounds().toFloat();
    const auto value = (float) getValue();

    if (isHorizontal())
    {
        const auto handle = bounds.withWidth (thickness).withX ((bounds.getWidth() - thickness) * value);
        return { bounds.withRight (handle.getRight()), handle };
    }

    const auto handle = bounds.withHeight (thickness).withY ((bounds.getHeight() - thickness) * (1.0f - value));
    return { bounds.withTop (handle.getBottom()), handle };
}

void BoundSlider::mouseDown (const juce::MouseEvent& event)
{
    Slider::mouseDown (event);

    if (bubble && showsBubbleFor (event))
    {
        bubble->show (getBubbleCaption());
        bubble->setValueText (getBubbleText());
    }
}

void BoundSlider::mouseUp (const juce::MouseEvent& event)
{
    Slider::mouseUp (event);

    // Dismissed without asking showsBubbleFor again, whose answer may differ by now.
    if (bubble)
        bubble->dismiss();
}

void BoundSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    // With the default notification this passes through valueChanged, so a snapper applies to the
    // default too.
    setValue (getParameter().getDefaultValue());
}

void BoundSlider::valueChanged()
{
    const auto value = (float) getValue();
    binding.setValue (valueSnapper ? valueSnapper (value) : value);
}

void BoundSlider::parameterChanged (float normalised)
{
    // Under a gesture the parameter may hold a snapped value. Setting the slider to it would pull
    // it away from the mouse, so only the bubble's text follows.
    if (! binding.isInGesture())
        setValue (normalised, juce::dontSendNotification);
    else if (bubble)
        bubble->setValueText (getBubbleText());

    // A number shows the parameter itself, which can change while the slider does not move.
    repaint();
}
