/*
 * Checks the arithmetic behind a zoomable waveform view with plain numbers and no window. A range
 * holds the sample's length, the visible start and end, and the visible share as its zoom; drags
 * and wheel turns return a new range, which shows() compares. Marks, stored as fractions of the
 * sample, are then looked up through such a range. The last test feeds one predictor a timed
 * series, so its results depend on the calls before them.
 */
#include "ui/browser/samples/PositionPredictor.h"
#include "ui/browser/samples/SamplePoints.h"

#include <gtest/gtest.h>

namespace
{
/** The second quarter of a four-second sample. The square root of its zoom is one half. */
constexpr WaveformRange secondQuarter { 4.0f, 1.0f, 2.0f, 0.25f };

// Also requires the zoom to equal (end - start) / total, so a range whose numbers disagree with
// each other fails even if both ends are right.
testing::AssertionResult shows (const WaveformRange& range, float start, float end)
{
    const auto isNear = [] (float a, float b) { return std::abs (a - b) < 1.0e-5f; };

    if (isNear (range.start, start) && isNear (range.end, end) && isNear (range.zoom, (end - start) / range.total))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << range.start << " to " << range.end << " at zoom " << range.zoom;
}
} // namespace

TEST (WaveformRange, DraggingDownZoomsAroundThePointerButNeverToOnePercent)
{
    const auto whole = WaveformRange::whole (2.0f);

    EXPECT_TRUE (shows (whole.dragged (0, 10, 0.5f), 0.05f, 1.95f));
    // A drag of 100 takes 0.5 off the zoom and leaves 1 second in view. The pointer, a quarter of
    // the way across, stays over 0.5 s: 0.25 + 0.25 * 1.
    EXPECT_TRUE (shows (whole.dragged (0, 100, 0.25f), 0.25f, 1.25f));
    EXPECT_TRUE (shows (secondQuarter.dragged (0, -1000, 0.5f), 0.0f, 4.0f));
    // At 0.005 a step, 199 steps would leave a zoom of 0.005. The range then comes back unchanged
    // instead of being clamped to a smallest zoom.
    EXPECT_EQ (whole.dragged (0, 199, 0.5f), whole);
}

TEST (WaveformRange, DraggingSidewaysPansOnlyARangeThatIsClearOfBothEnds)
{
    EXPECT_TRUE (shows (secondQuarter.dragged (50, 0, 0.5f), 1.1f, 2.1f));

    const WaveformRange atStart { 4.0f, 0.0f, 1.0f, 0.25f };
    // There is room on the right, but the range touches the start, so the drag does nothing.
    EXPECT_EQ (atStart.dragged (50, 0, 0.5f), atStart);
}

TEST (WaveformRange, TheWheelScrollsAndStopsAtEitherEnd)
{
    EXPECT_TRUE (shows (secondQuarter.scrolled (-0.5f, 1.0f), 1.5f, 2.5f));
    EXPECT_TRUE (shows (secondQuarter.scrolled (0.5f, 0.5f), 0.75f, 1.75f));
    // At the limit the range moves as a whole and keeps its width of 1 second.
    EXPECT_TRUE (shows (secondQuarter.scrolled (5.0f, 1.0f), 0.0f, 1.0f));
    EXPECT_TRUE (shows (secondQuarter.scrolled (-5.0f, 1.0f), 3.0f, 4.0f));
}

TEST (WaveformRange, ThePlayCursorStraddlesItsPixelAndScrollsByWholePixels)
{
    // In a view 100 pixels wide the whole sample spans 400, and this range is scrolled by 100.9 of them.
    constexpr WaveformRange scrolled { 4.0f, 1.009f, 2.009f, 0.25f };

    EXPECT_EQ (WaveformRange::whole (1.0f).playCursorX (0.0f, 100.0f), -1) << "A silent sampler's cursor";
    EXPECT_EQ (WaveformRange::whole (1.0f).playCursorX (0.5f, 100.0f), 49);
    // 0.2525 * 400 is pixel 101. Taking off 100 whole scrolled pixels, and 1 for the straddling,
    // gives 0.
    EXPECT_EQ (scrolled.playCursorX (0.2525f, 100.0f), 0);
    EXPECT_LT (scrolled.playCursorX (0.0f, 100.0f), -1) << "Out of sight";
}

TEST (SamplePoints, MarksAreFoundWhereTheZoomedViewShowsThem)
{
    // In a view 400 pixels wide these lie at 40, 120, 280 and 360.
    SamplePoints points { .start = 0.275f, .end = 0.475f, .looping = true, .loopStart = 0.325f, .loopEnd = 0.425f };
    // Captures the points by reference, so the flags changed further down take effect here. As an
    // example of the mapping, 0.275 of 4 s is 1.1 s, a tenth of the visible second, hence 40 of
    // 400.
    const auto markAt = [&] (int x, int y) { return points.findMarkAt ({ x, y }, secondQuarter, 400.0f); };

    // A mark is caught 9 pixels away and missed at 11. The height matters too: start and end
    // answer near the top, the loop's marks at 15 to 20.
    EXPECT_EQ (markAt (31, 5), SampleMark::start);
    EXPECT_EQ (markAt (29, 5), SampleMark::none);
    EXPECT_EQ (markAt (40, 15), SampleMark::none);
    EXPECT_EQ (markAt (369, 0), SampleMark::end);
    EXPECT_EQ (markAt (129, 15), SampleMark::loopStart);
    EXPECT_EQ (markAt (131, 15), SampleMark::wholeLoop);
    EXPECT_EQ (markAt (271, 20), SampleMark::loopEnd);
    EXPECT_EQ (markAt (200, 21), SampleMark::none);

    points.looping = false;
    points.stretching = true;
    EXPECT_EQ (markAt (200, 15), SampleMark::none);
    EXPECT_EQ (markAt (40, 5), SampleMark::none);
}

TEST (SamplePoints, FadesAndCrossfadeStayInsideTheSample)
{
    const SamplePoints trimmed { .start = 0.2f, .end = 0.8f, .fadeIn = 0.5f, .fadeOut = 0.2f };
    EXPECT_FLOAT_EQ (trimmed.getFadeInPosition(), 0.5f);
    // The fade-out is measured back from the trimmed end, 0.8 - 0.2, not from the end of the
    // sample.
    EXPECT_FLOAT_EQ (trimmed.getFadeOutPosition(), 0.6f);
    EXPECT_FLOAT_EQ ((SamplePoints { .start = 0.2f, .end = 0.8f }.getFadeOutPosition()), 0.8f);

    // The loop is 0.5 long, but just 0.1 of the sample lies in front of it, and the crossfade gets
    // no more than that. The second loop has 0.4 in front and gets half of its own length of 0.2.
    EXPECT_FLOAT_EQ ((SamplePoints { .loopStart = 0.1f, .loopEnd = 0.6f, .crossfade = 1.0f }.getCrossfadeLength()),
                     0.1f);
    EXPECT_FLOAT_EQ ((SamplePoints { .loopStart = 0.4f, .loopEnd = 0.6f, .crossfade = 0.5f }.getCrossfadeLength()),
                     0.1f);
}

TEST (PositionPredictor, GlidesBetweenCoarseReportsAndFollowsJumpsAndStops)
{
    PositionPredictor predictor;
    auto previous = 0.0f;

    // Two seconds of sample, reported every 40 ms and drawn every 10 ms: 0.005 a frame.
    for (int now = 0; now <= 1000; now += 10)
    {
        // The integer division holds each report for four frames. Passed on as it is, it would lag
        // by up to 0.015 and move by 0 or 0.02 a frame, failing both checks below.
        const auto shown = predictor.smoothPosition (true, static_cast<float> (now / 40) * 0.02f, now);

        if (now > 500)
        {
            EXPECT_NEAR (shown - previous, 0.005f, 0.0005f) << now;
            EXPECT_NEAR (shown, static_cast<float> (now) / 2000.0f, 0.002f) << now;
        }

        previous = shown;
    }

    EXPECT_NEAR (predictor.smoothPosition (true, 0.1f, 1010.0), 0.1f, 0.006f);
    // The same report has now stood for 290 ms, so the prediction must have come to rest on it
    // exactly.
    EXPECT_EQ (predictor.smoothPosition (true, 0.1f, 1300.0), 0.1f);
    EXPECT_EQ (predictor.smoothPosition (false, 0.1f, 1310.0), 0.0f);
}
