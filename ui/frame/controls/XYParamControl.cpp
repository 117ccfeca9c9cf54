/*
 * Turns the place of a draggable thumb into one or two parameter values and paints the pad around
 * it. The thumb's place is not stored: getThumbBounds() works it out from the bindings, a drag
 * writes to the bindings, and their callbacks repaint. A press on the thumb begins the gestures,
 * drags count only within them, and the release ends them. Since y grows downwards, the vertical
 * value is flipped both when it is read and when it is written.
 */
#include "ui/frame/controls/XYParamControl.h"

#include "icons/padArrowsHorizontal.h"
#include "icons/padArrowsVertical.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

namespace
{
// thumbPadding is the extra width for both sides together, on top of the name's own.
constexpr int thumbHeight = 20, thumbPadding = 25;
constexpr int margin = 2; // Above and below the thumb at the ends of its travel.

const juce::Colour thumbColour { 0xff663686 };

TintedIconSet makeArrows (const juce::Drawable& icon)
{
    const auto lit = Palette::dovix.brighter (0.4f);
    return { icon, Palette::dovix, lit, lit };
}
} // namespace

OMB_XYParamControl::OMB_XYParamControl (OMB_EditorInterface& editor, const juce::String& name, ParameterId verticalId,
                                        HelpTip tip)
    : Component (name), HelpTipClient (editor, *this, tip),
      thumbWidth ((int) Fonts::getBebasFont20().getStringWidthFloat (name) + thumbPadding),
      verticalArrows (makeArrows (*Icons::padArrowsVertical())),
      horizontalArrows (makeArrows (*Icons::padArrowsHorizontal())),
      vertical (editor, verticalId, [this] (const auto&) { repaint(); })
{
}

OMB_XYParamControl::OMB_XYParamControl (OMB_EditorInterface& editor, const juce::String& name, ParameterId verticalId,
                                        ParameterId horizontalId, HelpTip tip)
    : OMB_XYParamControl (editor, name, verticalId, tip)
{
    // The other constructor leaves horizontal empty. Its presence decides whether the thumb moves
    // sideways, which cursor it gets and whether it has the second pair of arrows.
    horizontal.emplace (editor, horizontalId, [this] (const auto&) { repaint(); });
}

juce::Rectangle<float> OMB_XYParamControl::getTravel() const
{
    // Half a thumb is kept free on each side, with the margin added above and below. A pad 124
    // high leaves a travel of 100, from y 12 to y 112.
    return getLocalBounds().reduced (thumbWidth / 2, thumbHeight / 2 + margin).toFloat();
}

juce::Rectangle<int> OMB_XYParamControl::getThumbBounds() const
{
    // A value of 0 puts the thumb at the left edge and 1 at the right edge; with no second
    // parameter it stays in the middle.
    const auto x = horizontal ? (int) ((float) (getWidth() - thumbWidth) * horizontal->getValue())
                              : getWidth() / 2 - thumbWidth / 2;
    // This is the thumb's top edge, not its centre. In a pad 124 high, a value of 1 gives 2, 0.75
    // gives 27 and 0 gives 102, which leaves the margin of 2 below the thumb.
    const auto y = (int) (getTravel().getHeight() * (1.0f - vertical.getValue())) + margin;

    return { x, y, thumbWidth, thumbHeight };
}

void OMB_XYParamControl::setHovering (bool isOverThumb)
{
    using Cursor = juce::MouseCursor;

    isHovering = isOverThumb;
    const auto thumbCursor = horizontal ? Cursor::UpDownLeftRightResizeCursor : Cursor::UpDownResizeCursor;
    setMouseCursor (isHovering ? thumbCursor : Cursor::NormalCursor);
    repaint();
}

void OMB_XYParamControl::mouseMove (const juce::MouseEvent& event)
{
    setHovering (getThumbBounds().translated (1, 1).contains (event.getPosition()));
}

void OMB_XYParamControl::mouseDown (const juce::MouseEvent& event)
{
    // A finger or a pen arrives without a move.
    mouseMove (event);

    // A press beside the thumb begins no gesture, so the drag that follows it changes nothing.
    if (! isHovering)
        return;

    vertical.beginGesture();

    if (horizontal)
        horizontal->beginGesture();
}

void OMB_XYParamControl::mouseDrag (const juce::MouseEvent& event)
{
    // The open gesture records that the press hit the thumb. The pointer may well leave the thumb
    // during a drag, so its present place is not asked for.
    if (! vertical.isInGesture())
        return;

    const auto travel = getTravel();
    // Holding the point inside the travel keeps both values between 0 and 1 when the pointer
    // leaves the pad. With a travel from y 12 to y 112, a pointer at 37 gives an offset of 25 and
    // a value of 0.75, which puts the thumb's centre back at 37, under the pointer.
    const auto offset = travel.getConstrainedPoint (event.position) - travel.getPosition();

    vertical.setValue (1.0f - offset.y / travel.getHeight());

    if (horizontal)
        horizontal->setValue (offset.x / travel.getWidth());
}

void OMB_XYParamControl::mouseUp (const juce::MouseEvent&)
{
    vertical.endGesture();

    if (horizontal)
        horizontal->endGesture();
}

void OMB_XYParamControl::paint (juce::Graphics& g)
{
    const auto thumb = getThumbBounds();
    const auto lineY = (float) thumb.getCentreY();

    // The gradient spans the whole pad, though only the part below the thumb's centre is filled,
    // so the shade at a given height stays the same while the thumb moves.
    g.setGradientFill (juce::ColourGradient::vertical (Palette::dovix.withAlpha ((juce::uint8) 0x4c),
                                                       Palette::dovix.withAlpha (0.0f), getLocalBounds()));
    g.fillRect (getLocalBounds().withTop (thumb.getCentreY()));

    g.setColour (Palette::dovix);
    g.drawLine (0.0f, lineY, (float) getWidth(), lineY);
    drawThumb (g, thumb);

    // Above the line, unless there is no room.
    const auto textY = thumb.getY() + (thumb.getCentreY() < 20 ? 16 : -17);
    g.setColour (juce::Colours::white);
    g.setFont (Fonts::getCircularFont12());
    // A thumb at y 27 has its text at 10, above the line at 37. One at y 2 has its line at 12, and
    // the text moves below it, to 18.
    g.drawFittedText (juce::String (vertical.getRealValue(), 1) + " dB", 4, textY, 40, 20,
                      juce::Justification::centredLeft, 1);
}

void OMB_XYParamControl::drawThumb (juce::Graphics& g, juce::Rectangle<int> thumb) const
{
    constexpr float cornerSize = thumbHeight / 2.0f;
    constexpr auto centred = juce::RectanglePlacement::xMid;

    g.setColour (thumbColour);
    g.fillRoundedRectangle (thumb.toFloat(), cornerSize);
    g.setColour (Palette::dovix);
    g.drawRoundedRectangle (thumb.toFloat(), cornerSize, 0.75f);

    g.setColour (juce::Colours::white);
    g.setFont (Fonts::getCircularFont14());
    g.drawText (getName(), thumb, juce::Justification::centred);

    // Each removal cuts its strip off ends, so the vertical arrows take the right end of the thumb
    // and the horizontal ones, if there are any, the left.
    auto ends = thumb.reduced (5, 0);
    ControlStyle::drawIcon (g, verticalArrows.get (isHovering), ends.removeFromRight (10), centred);

    if (horizontal)
        ControlStyle::drawIcon (g, horizontalArrows.get (isHovering), ends.removeFromLeft (10), centred);
}
