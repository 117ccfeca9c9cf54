/*
 * Shows the sampler's points over the waveform and turns mouse drags into parameter changes. A
 * press asks SamplePoints which mark lies under the pointer, a drag writes to that mark's
 * parameters, and the release ends the gestures that the press began. Nothing is drawn directly
 * from a drag: parameter callbacks and the view's messages lead to update(), which repaints from
 * the parameters' current values. The hit test and the drawing both work from getPoints().
 */
#include "ui/browser/samples/SampleEditorOverlay.h"

#include "icons/magnifier.h"
#include "ui/browser/samples/WaveformView.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr auto handleSize = SamplePoints::handleSize;
// In pixels. Passed negated, it makes the flag point left.
constexpr auto flagLength = 8.0f;

juce::MouseCursor makeMagnifierCursor()
{
    juce::Image image (juce::Image::ARGB, 20, 20, true);

    {
        // The block ends the graphics context before the image is handed to the cursor, as a
        // context may hold drawing back until it is destroyed.
        juce::Graphics g (image);
        Icons::magnifier()->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
    }

    // The hot spot lies 14 across and 5 down in the 20 pixel square, not at its centre.
    return { image, 14, 5 };
}

/** The first crossing at or after a position. Past the last one, the end of the sample stands in for it. */
ZeroCrossing findNextCrossing (const OMB_Sample& sample, float position)
{
    // The search needs the crossings sorted by position. It goes forward and does not look for the
    // nearest: with crossings at 0.2 and 0.5, position 0.21 gives 0.5, and 0.6 gives 1.
    const auto found = std::ranges::lower_bound (sample.zeroCrossings, position, {}, &ZeroCrossing::normalisedPosition);
    return found != sample.zeroCrossings.end() ? *found : ZeroCrossing { 0.0f, 1.0f, false };
}

void noteDirectionAt (const OMB_Sample& sample, float position, bool& rising)
{
    if (const auto crossing = findNextCrossing (sample, position); crossing.normalisedPosition == position)
        rising = crossing.rising;
}

HelpTip getHelpTipFor (SampleMark mark)
{
    switch (mark)
    {
        case SampleMark::start: return HelpTip::sampleStart;
        case SampleMark::end: return HelpTip::sampleEnd;
        case SampleMark::loopStart: return HelpTip::loopStart;
        case SampleMark::loopEnd: return HelpTip::loopEnd;
        case SampleMark::wholeLoop: return HelpTip::none;
        case SampleMark::none: break;
    }

    // Away from the marks, this is the same tip that the overlay's own help tip client is given.
    return HelpTip::sampleDrop;
}

void drawDirection (juce::Graphics& g, bool rising, float x)
{
    g.setFont (Fonts::getBebasFont20());
    g.drawFittedText (rising ? "+" : "-", static_cast<int> (x), 2, 15, 15, juce::Justification::centredLeft, 1);
}
} // namespace

OMB_SampleEditorOverlay::OMB_SampleEditorOverlay (OMB_EditorInterface& editorToUse, OMB_WaveformView& viewBelow)
    : editor (editorToUse), view (viewBelow), magnifier (makeMagnifierCursor()),
      viewChanges (view, *this, Delivery::synchronous)
{
    setMouseCursor (magnifier);
    // The overlay covers the view and receives the mouse itself, so the view is sent the same
    // events as a listener.
    addMouseListener (&view, false);
}

// Stretch mode is no part of this and stays as it is.
void OMB_SampleEditorOverlay::resetToDefaults()
{
    // The outer points go first, as the loop cannot pass them.
    const SamplePoints defaults;
    start.setValue (defaults.start);
    end.setValue (defaults.end);
    fadeIn.setValue (defaults.fadeIn);
    fadeOut.setValue (defaults.fadeOut);
    loopOn.setValue (0.0f);
    loopStart.setValue (defaults.loopStart);
    loopEnd.setValue (defaults.loopEnd);
    crossfade.setValue (defaults.crossfade);
}

void OMB_SampleEditorOverlay::update()
{
    // With no sample there are no crossings to compare with, and the signs stay unchanged, but the
    // marks are still repainted.
    if (const auto* sample = view.getSample())
    {
        noteDirectionAt (*sample, loopStart.getValue(), loopStartRising);
        noteDirectionAt (*sample, loopEnd.getValue(), loopEndRising);
    }

    repaint();
}

SamplePoints OMB_SampleEditorOverlay::getPoints() const
{
    // A fresh snapshot on each call. Looping is on for any real value other than 0, stretching for
    // a value above 0.5.
    return { .start = start.getValue(),
             .end = end.getValue(),
             .fadeIn = fadeIn.getValue(),
             .fadeOut = fadeOut.getValue(),
             .looping = loopOn.getRealValue() != 0.0f,
             .loopStart = loopStart.getValue(),
             .loopEnd = loopEnd.getValue(),
             .crossfade = crossfade.getValue(),
             .stretching = stretchOn.getValue() > 0.5f };
}

// ---- The mouse

SampleMark OMB_SampleEditorOverlay::findMarkAt (const juce::MouseEvent& event) const
{
    return getPoints().findMarkAt (event.getPosition(), view.getRange(), static_cast<float> (getWidth()));
}

// The result is empty when there is no mark, so the gesture loops in mouseDown() and mouseUp()
// then do nothing. Moving the whole loop opens and closes a gesture on both of its points.
std::vector<ParameterBinding*> OMB_SampleEditorOverlay::getParametersOf (SampleMark mark)
{
    switch (mark)
    {
        case SampleMark::start: return { &start };
        case SampleMark::end: return { &end };
        case SampleMark::loopStart: return { &loopStart };
        case SampleMark::loopEnd: return { &loopEnd };
        case SampleMark::wholeLoop: return { &loopStart, &loopEnd };
        case SampleMark::none: break;
    }

    return {};
}

juce::MouseCursor OMB_SampleEditorOverlay::getCursorFor (SampleMark mark) const
{
    switch (mark)
    {
        case SampleMark::start:
        case SampleMark::end: return juce::MouseCursor::LeftRightResizeCursor;
        case SampleMark::loopStart: return juce::MouseCursor::RightEdgeResizeCursor;
        case SampleMark::loopEnd: return juce::MouseCursor::LeftEdgeResizeCursor;
        case SampleMark::wholeLoop: return juce::MouseCursor::DraggingHandCursor;
        case SampleMark::none: break;
    }

    return magnifier;
}

void OMB_SampleEditorOverlay::mouseMove (const juce::MouseEvent& event)
{
    const auto mark = findMarkAt (event);

    // Goes on only when the pointer has reached a different mark, so that the cursor and the tip
    // are not set again on each movement.
    if (std::exchange (hovered, mark) == mark)
        return;

    setMouseCursor (getCursorFor (mark));
    editor.showHelpTip (getHelpTipFor (mark));
}

void OMB_SampleEditorOverlay::mouseExit (const juce::MouseEvent&)
{
    // Forgetting the mark makes a return straight onto it count as a change in mouseMove(), which
    // then sets the cursor again.
    hovered = SampleMark::none;
    setMouseCursor (magnifier);
}

void OMB_SampleEditorOverlay::mouseDown (const juce::MouseEvent& event)
{
    // The mark is fixed here for the whole drag, so passing over another one on the way does not
    // switch to it.
    dragged = findMarkAt (event);

    // The view, as a mere listener, hears of the press after this.
    view.setMouseDisabled (dragged != SampleMark::none);

    // Keeps the loop relative to the pointer, for moveLoop() to add the new pointer position to. A
    // loop from 0.4 to 0.6 grabbed at 0.5 is stored as -0.1 to 0.1, and with the pointer at 0.7 it
    // becomes 0.6 to 0.8.
    loopAroundPointer = juce::Range { loopStart.getValue(), loopEnd.getValue() } - view.xToPosition (event.position.x);

    for (auto* parameter : getParametersOf (dragged))
        parameter->beginGesture();
}

void OMB_SampleEditorOverlay::mouseDrag (const juce::MouseEvent& event)
{
    const auto* sample = view.getSample();
    const auto position = view.xToPosition (event.position.x);

    // Past this check the mark has at least one parameter, which the call to front() below depends
    // on.
    if (sample == nullptr || dragged == SampleMark::none)
        return;

    // A single mark goes to the next crossing, while the whole loop follows the pointer without
    // snapping.
    if (dragged == SampleMark::wholeLoop)
        moveLoop (position);
    else
        getParametersOf (dragged).front()->setValue (findNextCrossing (*sample, position).normalisedPosition);
}

void OMB_SampleEditorOverlay::moveLoop (float pointerPosition)
{
    const auto loop = getPoints().confineLoop (loopAroundPointer + pointerPosition);

    // Neither point can pass the other, so the leading one moves first.
    if (loop.getStart() > loopStart.getValue())
    {
        // Moving 0.2 to 0.4 up to 0.5 to 0.7 start first would ask for a start of 0.5 while the
        // end is still at 0.4. Setting the end to 0.7 first makes room for it.
        loopEnd.setValue (loop.getEnd());
        loopStart.setValue (loop.getStart());
    }
    else
    {
        loopStart.setValue (loop.getStart());
        loopEnd.setValue (loop.getEnd());
    }
}

void OMB_SampleEditorOverlay::mouseUp (const juce::MouseEvent&)
{
    // The old mark picks the parameters, while the member is already cleared by the time the
    // gestures end.
    for (auto* parameter : getParametersOf (std::exchange (dragged, SampleMark::none)))
        parameter->endGesture();

    view.setMouseDisabled (false);
}

// ---- Drawing

void OMB_SampleEditorOverlay::paint (juce::Graphics& g)
{
    const auto points = getPoints();

    // These two conditions match those in SamplePoints::findMarkAt(), so a mark that is not drawn
    // cannot be grabbed either. Change them together.
    if (! points.stretching)
        drawRegion (g, points);

    if (points.looping)
        drawLoop (g, points);
}

void OMB_SampleEditorOverlay::drawRegion (juce::Graphics& g, const SamplePoints& points) const
{
    // At the very ends of the sample, half of each line would fall outside the view.
    const auto startX = view.positionToX (points.start) + (points.start == 0.0f ? 0.5f : 0.0f);
    const auto endX = view.positionToX (points.end) - (points.end == 1.0f ? 0.5f : 0.0f);
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (Palette::panelTop.withAlpha (0.8f));
    // Dims what lies outside the played region. When zooming puts the start left of the view, or
    // the end right of it, the rectangle on that side comes out empty.
    g.fillRect (bounds.withRight (startX));
    g.fillRect (bounds.withLeft (endX));

    drawEnvelope (g, points);

    g.setColour (Palette::accent);
    drawMark (g, startX, 0.0f, flagLength);
    // The negative width turns the flag to the left, so both flags point into the region.
    drawMark (g, endX, 0.0f, -flagLength);
}

void OMB_SampleEditorOverlay::drawEnvelope (juce::Graphics& g, const SamplePoints& points) const
{
    const auto bottom = static_cast<float> (getHeight());
    const auto colour = Palette::envelopeBlue;

    juce::Path envelope;
    // With the default points the line rises straight up at 0, runs level to 0.9 and falls to the
    // bottom at 1.
    envelope.startNewSubPath (view.positionToX (points.start), bottom);
    envelope.lineTo (view.positionToX (points.getFadeInPosition()), 0.5f);
    envelope.lineTo (view.positionToX (points.getFadeOutPosition()), 0.5f);
    envelope.lineTo (view.positionToX (points.end), bottom - 0.5f);

    g.setColour (colour);
    g.strokePath (envelope, { 1.0f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded });
    // The path is left open, so the stroke above draws no line along the bottom, while filling
    // closes the shape by itself.
    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha (0.4f), 0.0f, colour.withAlpha (0.0f), bottom));
    g.fillPath (envelope);
}

void OMB_SampleEditorOverlay::drawLoop (juce::Graphics& g, const SamplePoints& points) const
{
    const auto left = view.positionToX (points.loopStart), right = view.positionToX (points.loopEnd);
    // Taken as a difference of two x positions, so it follows the zoom. A loop from 0.4 to 0.6
    // with a cross-fade of 0.5 gives a length of 0.1, which reaches back to 0.3.
    const auto crossfadeWidth = left - view.positionToX (points.loopStart - points.getCrossfadeLength());
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (Palette::accent);
    drawMark (g, left, handleSize, flagLength);
    drawMark (g, right, handleSize, -flagLength);

    // Each sign stands outside the loop, unless the edge of the view leaves no room there.
    drawDirection (g, loopStartRising, left <= handleSize ? left + handleSize : left - handleSize);
    // The text box is 15 pixels wide and starts 2 after the mark, so it needs 17. Within 20 pixels
    // of the right edge the sign moves inside the loop.
    drawDirection (g, loopEndRising,
                   right >= bounds.getRight() - 2.0f * handleSize ? right - handleSize : right + 2.0f);

    g.setColour (Palette::accent.withAlpha (0.5f));
    // The width is held at 0 or above in case the end lies left of the start.
    g.fillRect (left, handleSize, std::max (right - left, 0.0f), handleSize);
    // The first line climbs to the loop start and the second falls to the loop end over the same
    // width, as the two sides of the cross-fade. With no cross-fade both stand upright.
    g.drawLine (left - crossfadeWidth, bounds.getBottom(), left, handleSize);
    g.drawLine (right - crossfadeWidth, handleSize, right, bounds.getBottom());
}

void OMB_SampleEditorOverlay::drawMark (juce::Graphics& g, float x, float rowTop, float flagWidth) const
{
    // A flag on the top row reaches half a pixel above the view, so that its upper edge is not faded.
    const auto flagTop = rowTop > 0.0f ? rowTop : -0.5f;

    juce::Path flag;
    // The tip lies halfway down the row, on the side given by the sign of the width.
    flag.addTriangle (x, flagTop, x, rowTop + handleSize, x + flagWidth, rowTop + handleSize / 2.0f);

    g.drawLine (x, rowTop, x, static_cast<float> (getHeight()));
    g.fillPath (flag);
}
