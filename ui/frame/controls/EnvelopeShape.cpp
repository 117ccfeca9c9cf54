/*
 * Turns four normalised values into the curve of an envelope, its drag handles and the place of a
 * running level. Attack, decay and release are rebuilt as segments from the plot and the values on
 * each call, so nothing is cached. Drawing, hit testing, dragging and locating all use these
 * segments and therefore agree. The plot needs a width and height above zero before valueAt
 * divides by them.
 */
#include "ui/frame/controls/EnvelopeShape.h"

namespace
{
constexpr int stepsPerSegment = 100;
constexpr float cornerRadius = 4.0f;

float progressAt (int step)
{
    return (float) step / (float) stepsPerSegment;
}
} // namespace

float EnvelopeShape::Segment::levelAt (float progress) const
{
    const auto remaining = 1.0f - progress;
    // The distance left to the end shrinks with the cube of the remaining progress. A decay from 1
    // to 0.2 is at 0.2 + 0.8 * 0.125 = 0.3 halfway.
    return endLevel + (startLevel - endLevel) * remaining * remaining * remaining;
}

float EnvelopeShape::Segment::xOfLevel (float level) const
{
    // Scans for the first step that has reached the level, in the direction of the ramp. An attack
    // reaches 0.5 at step 21, about a fifth of the way along. The last step gives exactly
    // endLevel; a level beyond that is never reached and falls back to the start.
    for (int step = 0; step <= stepsPerSegment; ++step)
    {
        const auto reached = levelAt (progressAt (step));

        if (endLevel > startLevel ? reached >= level : reached <= level)
            return xAt (progressAt (step));
    }

    return startX;
}

EnvelopeShape::Segment EnvelopeShape::getAttack() const
{
    return { plot.getX(), plot.getX() + getQuarter() * values[attack], 0.0f, 1.0f };
}

EnvelopeShape::Segment EnvelopeShape::getDecay() const
{
    // Decay begins where attack ends, so moving the attack handle shifts the decay handle with it.
    const auto start = getAttack().endX;
    return { start, start + getQuarter() * values[decay], 1.0f, values[sustain] };
}

EnvelopeShape::Segment EnvelopeShape::getRelease() const
{
    const auto start = plot.getRight() - getQuarter();
    return { start, start + getQuarter() * values[release], values[sustain], 0.0f };
}

juce::Path EnvelopeShape::createCurve() const
{
    juce::Path curve;
    curve.startNewSubPath (plot.getBottomLeft());

    // No segment stands for the sustain: the first point of the release is joined to the last of
    // the decay by a straight line at the same level.
    for (const auto& segment : { getAttack(), getDecay(), getRelease() })
        for (int step = 0; step <= stepsPerSegment; ++step)
            curve.lineTo (segment.xAt (progressAt (step)), yOf (segment.levelAt (progressAt (step))));

    return curve.createPathWithRoundedCorners (cornerRadius);
}

juce::Point<float> EnvelopeShape::getCentre (Handle handle) const
{
    switch (handle)
    {
        case attack: return { getAttack().endX, yOf (1.0f) };
        case decay: return { getDecay().endX, yOf (values[sustain]) };
        case sustain: return { getRelease().startX, yOf (values[sustain]) };
        case release: break;
    }

    return { getRelease().endX, yOf (0.0f) };
}

bool EnvelopeShape::isNear (Handle handle, juce::Point<float> point) const
{
    const auto offset = point - getCentre (handle);
    // Tests a square, not a circle: 10 pixels each way from the centre. Handles can overlap, so
    // several may be near one point.
    return std::max (std::abs (offset.x), std::abs (offset.y)) <= 2.0f * handleRadius;
}

float EnvelopeShape::valueAt (Handle handle, juce::Point<float> point) const
{
    if (handle == sustain)
        return std::clamp ((plot.getBottom() - point.y) / plot.getHeight(), 0.0f, 1.0f);

    const auto segment = handle == attack ? getAttack() : handle == decay ? getDecay() : getRelease();
    // Measured from the segment's own start. With a plot 400 wide from x = 0 and an attack of 0.5,
    // decay starts at 50, and a drag to 125 gives 0.75.
    return std::clamp ((point.x - segment.startX) / getQuarter(), 0.0f, 1.0f);
}

juce::Point<float> EnvelopeShape::locate (Envelope::Stage stage, float level) const
{
    using Stage = Envelope::Stage;

    switch (stage)
    {
        case Stage::attack: return { getAttack().xOfLevel (level), yOf (level) };
        case Stage::decay: return { getDecay().xOfLevel (level), yOf (level) };
        case Stage::sustain: return { getDecay().endX, yOf (level) };
        // A release that starts above the sustain level stays at the segment's left end until the
        // level has fallen to the curve.
        case Stage::release: return { getRelease().xOfLevel (level), yOf (level) };
        default: return { plot.getX(), yOf (level) };
    }
}
