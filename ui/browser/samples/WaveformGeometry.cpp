/*
 * Works out how a waveform range maps to pixels and how the wheel and the drag move it. Nothing
 * here changes a range in place: scrolled() and dragged() return a new one, which the caller
 * stores.
 */
#include "ui/browser/samples/WaveformGeometry.h"

namespace
{
constexpr double scrollPerWheelUnit = 0.5, zoomPerPixel = 0.005, panPerPixel = 0.001;
constexpr float closestZoom = 0.01f;

/** Movements slow down as the view closes in, though by less than it does. */
float toSeconds (const WaveformRange& range, double amount)
{
    // The amount is a fraction of the sample. At zoom 0.25 the root is 0.5, so 0.1 of an 8-second
    // sample moves 0.4 seconds.
    return static_cast<float> (amount * std::sqrt (static_cast<double> (range.zoom)) * range.total);
}

float getStartPosition (const WaveformRange& range)
{
    return range.total > 0.0f ? range.start / range.total : 0.0f;
}
} // namespace

double WaveformRange::getVisibleFraction() const
{
    if (total <= 0.0f || start >= end)
        return 1.0;

    return std::clamp (static_cast<double> (end - start) / total, 0.001, 1.0);
}

float WaveformRange::positionToX (float position, float viewWidth) const
{
    // With 5 to 10 seconds of 10 in view at zoom 0.5 and 400 pixels, position 0.75 lands on pixel
    // 200.
    return (position - getStartPosition (*this)) * viewWidth / zoom;
}

float WaveformRange::xToPosition (float x, float viewWidth) const
{
    return getStartPosition (*this) + x * zoom / viewWidth;
}

int WaveformRange::playCursorX (float position, float viewWidth) const
{
    const auto wholeSample = viewWidth / zoom;
    const auto scrolled = static_cast<int> (getStartPosition (*this) * wholeSample);

    return juce::roundToInt (wholeSample * position - static_cast<float> (scrolled)) - 1;
}

WaveformRange WaveformRange::scrolled (float wheelDeltaX, float momentum) const
{
    const auto shift = toSeconds (*this, -wheelDeltaX * scrollPerWheelUnit) * momentum;
    const auto length = end - start;

    if (start + shift < 0.0f)
        return { total, 0.0f, length, zoom };

    if (end + shift > total)
        return { total, total - length, total, zoom };

    return { total, start + shift, end + shift, zoom };
}

WaveformRange WaveformRange::dragged (int deltaX, int deltaY, float anchor) const
{
    const auto inSample = [this] (float time) { return std::clamp (time, 0.0f, total); };
    const auto closer = toSeconds (*this, zoomPerPixel * deltaY);

    // Both edges move in proportion to the anchor, so the time under it stays put until an edge is
    // clamped. With an anchor of 0.25, closing in by 0.4 seconds moves the start by 0.1 and the
    // end by 0.3.
    auto newStart = inSample (start + closer * anchor);
    auto newEnd = inSample (end - closer * (1.0f - anchor));

    if (newStart > 0.0f && newEnd < total && std::abs (deltaX) > std::abs (deltaY))
    {
        const auto pan = toSeconds (*this, panPerPixel * deltaX);
        newStart = inSample (newStart + pan);
        newEnd = inSample (newEnd + pan);
    }

    // Refuses a step that would leave 1% of the sample or less. A sample of no length ends here
    // too, before the division by total.
    if (newEnd - newStart <= closestZoom * total)
        return *this;

    return { total, newStart, newEnd, (newEnd - newStart) / total };
}
