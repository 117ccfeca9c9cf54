/*
 * Sends test signals to an oscilloscope that draws on a background thread, and measures the trace
 * in the pictures it hands back. A test attaches a view, adds samples, runs the message loop until
 * a picture arrives, and detaches again. The tests cover steady triggering, clearing, samples that
 * come while nobody is watching, and a second thread that adds and clears the whole time.
 */
#include "core/monitors/TriggeredScope.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Signals.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using Mode = TriggeredScope::TriggerMode;

// One cycle of the test tone is 100 columns wide, and full scale is 50 pixels from the middle.
constexpr double sampleRate = 100.0 * TriggeredScope::samplesPerColumn;
// Follows from the settings in watch(): half of the height of 200, and that half times the zoom of
// 0.5.
constexpr float middle = 100.0f, swing = 50.0f;

struct Scope : testing::Test
{
    Scope() { thread.startThread(); }

    void watch (Mode mode)
    {
        scope.setSettings ({ .width = 200, .height = 200, .triggerMode = mode, .verticalZoom = 0.5f });
        scope.attachView();
        // Uses up the picture that attaching brings, so that the next one shows what the test does
        // afterwards.
        nextPicture();
    }

    juce::Image nextPicture()
    {
        juce::Image picture;
        // Taking a picture may give an invalid image when none is ready. Once a valid one is held,
        // the check stops there and doesn't overwrite it with another.
        EXPECT_TRUE (
            runMessageLoopUntil ([&] { return picture.isValid() || (picture = scope.takePicture()).isValid(); }));
        return picture;
    }

    juce::Image show (SignalView signal)
    {
        scope.addSamples (signal.data(), (int) signal.size());
        return nextPicture();
    }

    /** The height of the middle of the white trace in one column. */
    static float traceAt (const juce::Image& picture, int x)
    {
        // Averages the pixel centres, weighted by brightness. Equal pixels in rows 99 and 100 give
        // 100.0. A black column gives 0 / 0, and the NaN fails any comparison.
        float weight = 0.0f, moment = 0.0f;

        for (int y = 0; y < picture.getHeight(); ++y)
        {
            const auto brightness = picture.getPixelAt (x, y).getBrightness();
            weight += brightness;
            moment += brightness * ((float) y + 0.5f);
        }

        return moment / weight;
    }

    // Declared before the scope, which refers to it, so that it is also destroyed after it.
    juce::TimeSliceThread thread { "Scope" };
    TriggeredScope scope { thread };
};
} // namespace

TEST_F (Scope, AHeldNoteStandsStillOnEitherEdge)
{
    // The ripple crosses zero several times on each slope, but is itself at zero on the crests.
    auto note = makeSine (1.0, sampleRate, 8000);
    const auto ripple = makeSine (20.0, sampleRate, 8000, 0.2);
    std::transform (note.begin(), note.end(), ripple.begin(), note.begin(), std::plus());

    for (const auto& [mode, direction] : { std::pair (Mode::risingEdge, -1.0f), std::pair (Mode::fallingEdge, 1.0f) })
    {
        watch (mode);
        const auto first = show (slice (note, 0, 4000));
        // Column 25 is a quarter of a cycle after the trigger. On a rising edge that is the crest,
        // at 100 - 50 = 50, as y grows downwards. On a falling edge it is the trough, at 150.
        EXPECT_NEAR (traceAt (first, 25), middle + direction * swing, 0.25f * swing);

        // Eight short blocks move the signal onwards, yet the trace may not shift by more than 1.5
        // pixels.
        for (int start = 4000; start < 4800; start += 110)
        {
            const auto later = show (slice (note, start, start + 110));

            for (int x = 0; x < 200; x += 7)
                ASSERT_NEAR (traceAt (later, x), traceAt (first, x), 1.5f) << start << ", " << x;
        }

        scope.detachView();
    }
}

TEST_F (Scope, WithoutATriggerItShowsTheLatestSamplesUntilCleared)
{
    watch (Mode::none);
    const auto step = show (Signal (400, 1.0f));
    // The 400 samples fill only the right-hand end of the picture. The step lies between columns
    // 140 and 160, with silence to its left.
    EXPECT_NEAR (traceAt (step, 140), middle, 0.1f);
    EXPECT_NEAR (traceAt (step, 160), middle - swing, 0.1f);

    scope.requestClear();
    EXPECT_NEAR (traceAt (nextPicture(), 160), middle, 0.1f);
}

TEST_F (Scope, ItKeepsNothingFromBeforeAViewWasAttached)
{
    const Signal high (2000, 1.0f);
    watch (Mode::none);
    show (high);
    scope.detachView();
    // Detaching also takes the scope off the thread, so it costs no time while unseen.
    EXPECT_EQ (thread.getNumClients(), 0);

    scope.addSamples (high.data(), (int) high.size());
    scope.attachView();
    EXPECT_NEAR (traceAt (nextPicture(), 100), middle, 0.1f);
}

TEST_F (Scope, ItSurvivesBeingFloodedAndClearedWhileViewsComeAndGo)
{
    std::atomic<bool> done { false };

    TestThread audio (
        [&]
        {
            // The pause is the loop's own increment, so each round clears, adds a block and then
            // sleeps.
            for (const Signal block (4096, -1.0f); ! done; juce::Thread::sleep (1))
            {
                scope.requestClear();
                scope.addSamples (block.data(), (int) block.size());
            }
        });

    for (int i = 0; i < 5; ++i)
    {
        watch (Mode::risingEdge);
        // The input is either silence or -1, so the trace may lie on the middle or below it, but
        // never above.
        EXPECT_GE (traceAt (nextPicture(), 100), middle - 0.1f);
        scope.detachView();
    }

    done = true;
    audio.join();
}
