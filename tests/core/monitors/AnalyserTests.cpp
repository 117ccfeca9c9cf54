/*
 * Feeds sine waves to a spectrum analyser and reads the result back from the path it draws, as the
 * position of the highest peak. The analyser does its work after the push returns, so the tests
 * run the message loop until the peak reaches the expected level. The last test also draws from a
 * second thread while the analyser is prepared again and again.
 */
#include "core/monitors/Analyser.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Signals.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
// At order 10 a bin is 40960 / 1024 = 40 Hz wide, so 640 Hz is exactly bin 16. At order 13 it is
// bin 128.
constexpr float sampleRate = 40960.0f; // Puts a bin on 640 Hz at every order.
constexpr int fifoSize = 2 * (int) sampleRate;

// In these bounds x counts octaves above 20 Hz, and y decibels below full scale.
const juce::Rectangle<float> plot { 10.0f, 80.0f };

void push (Analyser<float>& analyser, Signal signal)
{
    auto* channel = signal.data();
    analyser.pushSamples ({ &channel, 1, (int) signal.size() });
}

// Y grows downwards, so the smallest y is the loudest point. If nothing rises above the floor, the
// bottom left corner comes back, which the tests take as silence.
juce::Point<float> findPeak (const Analyser<float>& analyser)
{
    juce::Path path;
    analyser.buildSpectrumPath (path, plot, 20.0f);
    auto peak = plot.getBottomLeft();

    for (juce::Path::Iterator point (path); point.next();)
        if (point.y1 < peak.y)
            peak = { point.x1, point.y1 };

    return peak;
}

bool peakReaches (const Analyser<float>& analyser, double gain)
{
    // A gain of 0.25 is about -12.04 dB and is drawn at y = 12.04, so the sum is near zero when
    // the level is right.
    return runMessageLoopUntil ([&] { return std::abs (findPeak (analyser).y + toDecibels (gain)) < 0.05; });
}
} // namespace

TEST (Analyser, ASinePeaksAtItsFrequencyAndLevel)
{
    for (const auto order : { 10, 11, 13 })
    {
        Analyser<float> analyser (order);
        analyser.prepareForSampleRate (fifoSize, sampleRate);
        push (analyser, makeSine (640.0, sampleRate, 4 << order, 0.25));

        ASSERT_TRUE (peakReaches (analyser, 0.25)) << order;
        // 640 Hz is 20 Hz doubled five times, hence x = 5.
        EXPECT_NEAR (findPeak (analyser).x, 5.0f, 0.001f) << order;
    }
}

TEST (Analyser, EachHalfFrameAddsAQuarterOfTheLevel)
{
    Analyser<float> analyser (10);
    analyser.prepareForSampleRate (1500, sampleRate); // So small that the ring wraps.
    // Half a frame of 1024, so there is no spectrum yet. 512 samples hold exactly 8 cycles, which
    // lets the blocks join without a jump in phase.
    push (analyser, makeSine (640.0, sampleRate, 512));
    EXPECT_FALSE (analyser.checkForNewData());

    for (const auto level : { 0.25, 0.5, 0.75, 1.0 })
    {
        push (analyser, makeSine (640.0, sampleRate, 512));
        ASSERT_TRUE (peakReaches (analyser, level));
        EXPECT_TRUE (analyser.checkForNewData());
        // Asking clears the flag, so a second call finds nothing new.
        EXPECT_FALSE (analyser.checkForNewData());
    }
}

TEST (Analyser, BlocksThatDoNotFitAreDroppedWhole)
{
    Analyser<float> analyser (10);
    push (analyser, makeSine (2560.0, sampleRate, 1024)); // There is no room at all before it is prepared.
    analyser.prepareForSampleRate (2048, sampleRate);
    // As large as the buffer itself, and still too much: it holds one sample less than its size.
    push (analyser, makeSine (2560.0, sampleRate, 2048));
    push (analyser, makeSine (640.0, sampleRate, 1024, 0.1));

    // Only the last block got in. It makes one frame, worth a quarter of 0.1. Had a 2560 Hz block
    // been accepted, the peak would sit at x = 7.
    ASSERT_TRUE (peakReaches (analyser, 0.025));
    EXPECT_NEAR (findPeak (analyser).x, 5.0f, 0.001f);
}

TEST (Analyser, PreparingWhileItWorksAndIsDrawnRestartsFromSilence)
{
    Analyser<float> analyser (10);
    std::atomic<bool> done { false };

    TestThread view (
        [&]
        {
            while (! done)
            {
                findPeak (analyser);
                juce::Thread::sleep (1);
            }
        });

    for (int size = fifoSize; size > 4096; size /= 2)
    {
        analyser.prepareForSampleRate (size, sampleRate);
        EXPECT_EQ (findPeak (analyser), plot.getBottomLeft());

        // Clears a flag left from earlier, so that the wait below ends on data from this round.
        analyser.checkForNewData();
        push (analyser, makeSine (640.0, sampleRate, size - 1));
        EXPECT_TRUE (runMessageLoopUntil ([&] { return analyser.checkForNewData(); }));
    }

    // Must come before the join, or the drawing thread would never leave its loop.
    done = true;
    view.join();
}
