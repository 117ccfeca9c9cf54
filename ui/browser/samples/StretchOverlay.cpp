/*
 * Turns the stretch parameters and the sample's cycle analysis into a StretchLayout, and draws the
 * split and the body from it. A changed parameter or a message from the view leads to update(),
 * which stores the layout and hands it to the view. Hit testing, dragging and painting then work
 * from that stored layout. A drag only writes the split parameter, and the new picture comes back
 * through the parameter's binding.
 */
#include "ui/browser/samples/StretchOverlay.h"

#include "dsp/sampler/StretchVoice.h"
#include "ui/browser/samples/WaveformView.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int maxShift = omb::CycleAnalysis::maxShift;
constexpr int fewestBodyCycles = 3;
constexpr float grabDistance = 5.0f;

// Spreads the shifts from -maxShift to maxShift over 0 to 1, with no shift at 0.5. Half of
// maxShift, for example, gives 0.75.
float shiftToNormalised (int shift)
{
    return 0.5f + static_cast<float> (shift) / (2.0f * maxShift);
}

// Positions count in samples, hence the division. findLayout() also passes the number of cycles
// itself, so the list needs an entry there, where the last cycle ends.
double getCycleTime (const omb::CycleAnalysis& analysis, int cycle)
{
    return analysis.cyclePositions[static_cast<size_t> (cycle)] / analysis.sampleRate;
}
} // namespace

OMB_StretchOverlay::OMB_StretchOverlay (OMB_EditorInterface& editor, OMB_WaveformView& viewBelow)
    : view (viewBelow), helpTip (editor, *this, HelpTip::stretchSplit),
      stretchOn (editor, ParameterId::samplerStretchOn, [this] (auto&) { update(); }),
      length (editor, ParameterId::samplerStretchLength, [this] (auto&) { update(); }),
      split (editor, ParameterId::samplerStretchSplit, [this] (auto&) { update(); }),
      viewChanges (view, *this, Delivery::synchronous)
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setRepaintsOnMouseActivity (true);
}

void OMB_StretchOverlay::update()
{
    // The view must have the new layout before either component paints, because timeToX() converts
    // through the view's stretch.
    layout = findLayout();
    view.setStretch (layout);
    repaint();
}

bool OMB_StretchOverlay::isActive() const
{
    return stretchOn.getValue() > 0.5f && view.getSample() != nullptr;
}

std::optional<StretchLayout> OMB_StretchOverlay::findLayout() const
{
    if (! isActive())
        return std::nullopt;

    const auto& analysis = view.getSample()->getCycleAnalysis (stretchSplitShift (split.getValue()));

    if (analysis == nullptr || ! analysis->valid)
        return std::nullopt;

    return StretchLayout { getCycleTime (*analysis, analysis->startCycle),
                           getCycleTime (*analysis, analysis->getNumCycles()),
                           stretchTempoFactor (stretchLengthExponent (length.getValue())) };
}

float OMB_StretchOverlay::timeToX (double seconds) const
{
    return static_cast<float> (view.timeToViewFraction (seconds) * getWidth());
}

// Measures each candidate as if the split already lay there, and returns cycles relative to
// startCycle. Positions rise from cycle to cycle, so the walk can stop once the distance no longer
// shrinks: with cycles at 10, 20, 30 and 40 and x at 27, it stops at 30.
int OMB_StretchOverlay::findShiftNearest (float x) const
{
    const auto& analysis = *view.getSample()->getCycleAnalysis();
    const auto distanceTo = [&] (int cycle)
    { return std::abs (view.splitToViewFraction (getCycleTime (analysis, cycle)) * getWidth() - x); };

    // Keeps three cycles for the body: of 10 cycles, the split can start no later than cycle 7.
    const auto last = std::min (analysis.startCycle + maxShift, analysis.getNumCycles() - fewestBodyCycles);
    auto nearest = std::max (analysis.startCycle - maxShift, 0);

    while (nearest < last && distanceTo (nearest + 1) < distanceTo (nearest))
        ++nearest;

    return nearest - analysis.startCycle;
}

// A split at pixel 100 is caught from 95 to 105. Other clicks fall through to the component
// beneath, which zooms and scrolls.
bool OMB_StretchOverlay::hitTest (int x, int)
{
    return layout.has_value() && std::abs (static_cast<float> (x) - timeToX (layout->split)) <= grabDistance;
}

void OMB_StretchOverlay::mouseDown (const juce::MouseEvent&)
{
    split.beginGesture();
    // Taken at the press, before the first change of the split, so the whole drag is measured on
    // one scale.
    view.freezeStretchedLength (true);
}

void OMB_StretchOverlay::mouseDrag (const juce::MouseEvent& event)
{
    if (! layout.has_value())
        return;

    // Mouse moves within the same cycle write nothing to the parameter.
    if (const auto shift = findShiftNearest (event.position.x); shift != stretchSplitShift (split.getValue()))
        split.setValue (shiftToNormalised (shift));
}

void OMB_StretchOverlay::mouseUp (const juce::MouseEvent&)
{
    split.endGesture();
    view.freezeStretchedLength (false);
}

void OMB_StretchOverlay::mouseDoubleClick (const juce::MouseEvent&)
{
    split.setValue (shiftToNormalised (0));
}

void OMB_StretchOverlay::paint (juce::Graphics& g)
{
    if (! isActive())
        return;

    if (! layout.has_value())
    {
        g.setFont (Fonts::getCircularFont14());
        g.setColour (Palette::text);
        g.drawFittedText ("no steady body found: this sample plays as normal", getLocalBounds().reduced (8, 4),
                          juce::Justification::centredBottom, 1);
        return;
    }

    const auto bounds = getLocalBounds().toFloat();
    const auto x = timeToX (layout->split);

    // The body may reach past both edges of the view, so it is cut to the bounds: from -40 to 900
    // in a view 600 wide, 0 to 600 is filled.
    g.setColour (Palette::accent.withAlpha (juce::uint8 { 36 }));
    g.fillRect (bounds.getIntersection (bounds.withLeft (x).withRight (timeToX (layout->bodyEnd))));

    // A split scrolled out of the view leaves no part of its handle at the edge.
    if (x < 0.0f || x > bounds.getRight())
        return;

    juce::Path handle;
    handle.addTriangle (x - 4.0f, 0.0f, x + 4.0f, 0.0f, x, 6.0f);

    g.setColour (Palette::accent.withAlpha (isMouseOverOrDragging() ? 1.0f : 0.6f));
    g.fillRect (bounds.withX (x - 0.5f).withWidth (1.0f));
    g.fillPath (handle);
}
