/*
 * Slides a thumb towards the end that the toggle state asks for, and paints the switch with or
 * without a label. buttonStateChanged() sets thumbTarget and starts the timer, timerCallback()
 * moves thumbPosition until the two are equal, and painting follows the position. The public
 * layout decides where the track goes: the text methods draw the label and return the room left
 * for the switch.
 */
#include "ui/frame/controls/ToggleSwitch.h"

#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int slideMilliseconds = 20;
// Eight steps cover the whole travel, about 160 ms at the interval above.
constexpr float slideStep = 0.125f;

const juce::Colour thumbColour { 0xff212326 };
} // namespace

OMB_ToggleSwitch::OMB_ToggleSwitch (OMB_EditorInterface& editor, const juce::String& label, HelpTip tip)
    : UnfocusedButton (label), HelpTipClient (editor, *this, tip)
{
    setClickingTogglesState (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void OMB_ToggleSwitch::buttonStateChanged()
{
    const auto target = getToggleState() ? 1.0f : 0.0f;

    // JUCE also calls this when the mouse enters, leaves or presses the button. An unchanged
    // target ends here, so hovering neither restarts nor cuts short a slide.
    if (std::exchange (thumbTarget, target) == target)
        return;

    if (isShowing())
    {
        startTimer (slideMilliseconds);
        return;
    }

    // A slide may still be running from when the switch was showing; it has no more to do once the
    // thumb jumps to its target.
    stopTimer();
    thumbPosition = target;
    repaint();
}

void OMB_ToggleSwitch::timerCallback()
{
    // Clamps the target to within one step of the thumb: from 0.5 towards 1 it gives 0.625. A
    // click in the middle of a slide turns the thumb round from where it is, and the last step
    // lands on the target itself, so the plain comparison below is enough.
    thumbPosition = std::clamp (thumbTarget, thumbPosition - slideStep, thumbPosition + slideStep);

    if (thumbPosition == thumbTarget)
        stopTimer();

    repaint();
}

void OMB_ToggleSwitch::paintButton (juce::Graphics& g, bool isHovered, bool)
{
    g.setColour (isHovered ? Palette::caption : Palette::text);
    // Has to be set before the text is placed, since drawTextAbove() measures with the current
    // font.
    g.setFont (Fonts::getCircularFont14());

    if (getButtonText().isEmpty())
        drawSwitch (g, placeAlone());
    else
        drawSwitch (g, layout.textLeft ? drawTextBeside (g) : drawTextAbove (g));
}

juce::Rectangle<float> OMB_ToggleSwitch::drawTextAbove (juce::Graphics& g) const
{
    const auto font = g.getCurrentFont();
    const auto numLines = font.getStringWidth (getButtonText()) > getWidth() ? 2 : 1;
    const auto textHeight = (float) numLines * font.getHeight();

    // With a text height of 14 and the default layout, this takes 14 + 7 + 16 = 37 pixels from the
    // top. Once the text and the gap are removed, the 16 for the track remain.
    auto area = getLocalBounds().toFloat().removeFromTop (textHeight + layout.textGap + layout.switchHeight);
    g.drawFittedText (getButtonText(), area.removeFromTop (textHeight).toNearestInt(), juce::Justification::topLeft,
                      numLines);
    area.removeFromTop (layout.textGap);

    return layout.switchWidth > 0 ? area.withWidth ((float) layout.switchWidth) : area;
}

juce::Rectangle<float> OMB_ToggleSwitch::drawTextBeside (juce::Graphics& g) const
{
    // Beside a text the switch can't take the whole width, so 0 falls back to the default of 38.
    const auto switchWidth = (float) (layout.switchWidth > 0 ? layout.switchWidth : Layout().switchWidth);

    auto area = getLocalBounds().toFloat();
    const auto track = area.removeFromRight (switchWidth).withSizeKeepingCentre (switchWidth, layout.switchHeight);
    area.removeFromRight (layout.textGap);
    g.drawFittedText (getButtonText(), area.toNearestInt(), juce::Justification::centredRight, 1);

    return track;
}

juce::Rectangle<float> OMB_ToggleSwitch::placeAlone() const
{
    auto area = getLocalBounds().toFloat().withSizeKeepingCentre ((float) getWidth(), layout.switchHeight);
    return layout.switchWidth > 0 ? area.removeFromLeft ((float) layout.switchWidth) : area;
}

void OMB_ToggleSwitch::drawSwitch (juce::Graphics& g, juce::Rectangle<float> track) const
{
    g.setColour (Palette::text.interpolatedWith (Palette::accent, thumbPosition));
    g.fillRoundedRectangle (track, layout.switchHeight / 2.0f);

    // With the default layout the thumb travels 38 - 4 - 12 = 22 pixels, so its left edge goes
    // from 2 to 24 within the track.
    const auto travel = track.getWidth() - 2.0f * layout.thumbInset - layout.thumbDiameter;
    g.setColour (thumbColour);
    g.fillEllipse (track.getX() + layout.thumbInset + travel * thumbPosition, track.getY() + layout.thumbInset,
                   layout.thumbDiameter, layout.thumbDiameter);
}
