/*
 * Works out where the fade-out begins, which mark lies under the pointer and how far a loop can be
 * moved, all from the points' current values.
 */
#include "ui/browser/samples/SamplePoints.h"

float SamplePoints::getFadeOutPosition() const
{
    // The fade-out is a share of the way from full level to the end of the sample, not to the end
    // point. With full level at 0.5, a value of 0.4 gives 0.7, and an end point at 0.6 would cap
    // that to 0.6.
    const auto fullLevel = getFadeInPosition();
    return std::min (fullLevel + fadeOut * (1.0f - fullLevel), end);
}

SampleMark SamplePoints::findMarkAt (juce::Point<int> pointer, const WaveformRange& range, float viewWidth) const
{
    const auto x = static_cast<float> (pointer.x), y = static_cast<float> (pointer.y);
    const auto distanceTo = [&] (float position) { return x - range.positionToX (position, viewWidth); };
    const auto isAt = [&] (float position) { return std::abs (distanceTo (position)) <= handleSize; };

    // Both rows include the line at 10 pixels, where the outer marks win by being tested first.
    // Where two marks in a row overlap, the start is the one taken.
    if (! stretching && y >= 0.0f && y <= handleSize)
    {
        if (isAt (start))
            return SampleMark::start;

        if (isAt (end))
            return SampleMark::end;
    }

    if (looping && y >= handleSize && y <= 2.0f * handleSize)
    {
        if (isAt (loopStart))
            return SampleMark::loopStart;

        if (isAt (loopEnd))
            return SampleMark::loopEnd;

        if (distanceTo (loopStart) > 0.0f && distanceTo (loopEnd) < 0.0f)
            return SampleMark::wholeLoop;
    }

    return SampleMark::none;
}

juce::Range<float> SamplePoints::confineLoop (juce::Range<float> wanted) const
{
    // Between 0.2 and 0.8, a wanted 0.7 to 0.9 becomes 0.6 to 0.8. A loop at least as long as the
    // region becomes the region itself.
    return juce::Range<float> { start, end }.constrainRange (wanted);
}
