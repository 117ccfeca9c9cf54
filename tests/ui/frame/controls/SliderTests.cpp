/*
 * Puts sliders, knobs, number displays and a fader through the same mouse actions and compares the
 * parameter's value with the gestures the host sees. Most of the shared work is in
 * expectMouseToReach(), which is given the drag that should cover half of the range. Other tests
 * cover what happens around a drag: values from another thread, changes while the control is held,
 * and its destruction half way. The last two read single pixels, so they depend on exact sizes and
 * palette colours.
 */
#include "tests/support/ControlTest.h"
#include "tests/support/Threads.h"
#include "ui/frame/controls/BoxDisplaySlider.h"
#include "ui/frame/controls/NumberDisplaySlider.h"
#include "ui/frame/controls/ParameterKnob.h"
#include "ui/frame/controls/ParameterMeterSlider.h"
#include "ui/frame/controls/StereoWidthParamControl.h"

namespace
{
constexpr auto release = ParameterId::compressorRelease;
constexpr float step = 0.001f;

class Sliders : public ControlTest
{
protected:
    // Returns the first bubble in the window, or null if there is none. The window's components
    // own it, so the pointer must not be used once the bubble has gone.
    OMB_PopupDisplayComponent* findBubble()
    {
        const auto bubbles = findChildren<OMB_PopupDisplayComponent> (open.window());
        return bubbles.empty() ? nullptr : bubbles.front();
    }

    /** The drag is the one that should raise the value by half of its range. */
    void expectMouseToReach (ParameterId id, juce::Component& control, Mouse::Position halfRange)
    {
        show (control);
        auto& target = parameter (id);
        target.setValue (0.2f);
        HostLog host (target);

        // The lower edge, because a display has its label on top.
        const Mouse::Position grip (5.0f, (float) control.getHeight() - 3.0f);

        // A click without movement opens and closes a gesture but must write no value.
        mouse.click (control, grip);
        EXPECT_EQ (host.take(), "begin end");

        mouse.drag (control, halfRange, grip);
        // The steps build on each other: 0.2 plus half the range is 0.7, and one wheel step down
        // takes 0.15 off that.
        EXPECT_NEAR (target.getValue(), 0.7f, step);
        EXPECT_EQ (host.take(), "begin value end");

        mouse.wheel (control, -1.0f, grip);
        EXPECT_NEAR (target.getValue(), 0.55f, step);
        EXPECT_EQ (host.take(), "begin value end");

        mouse.doubleClick (control, grip);
        EXPECT_NEAR (target.getValue(), target.getDefaultValue(), step);
        // The two clicks of the double click come first, as empty gestures, and the reset follows
        // in a third one.
        EXPECT_EQ (host.take(), "begin end begin end begin value end");
    }
};
} // namespace

TEST_F (Sliders, TheMouseTurnsAKnobToTheRightAndUpwards)
{
    OMB_ParameterKnob knob (editor, release);
    // The drag goes both ways at once, 100 to the right and 25 up, which together must give half
    // of the range.
    expectMouseToReach (release, knob, { 100.0f, -25.0f });
}

TEST_F (Sliders, TheLengthOfABarCoversItsRange)
{
    OMB_ParameterSlider bar (editor, release, BoundSlider::Bubble::shown);
    bar.setSize (70, 8);
    // The bar is 70 wide, so 35 is half of its range.
    expectMouseToReach (release, bar, { 35.0f, 0.0f });
}

TEST_F (Sliders, EachKindOfNumberHasItsOwnDragDistance)
{
    using Style = OMB_NumberDisplaySlider::Style;

    // The distance is the one for the full range, so half of it is dragged, upwards.
    for (const auto& [style, distance] : { std::pair (Style::compact, 150.0f), std::pair (Style::narrow, 70.0f),
                                           std::pair (Style::large, 150.0f), std::pair (Style::medium, 120.0f) })
    {
        SCOPED_TRACE ((int) style);
        OMB_NumberDisplaySlider number (editor, release, "release", Palette::accent, style);
        expectMouseToReach (release, number, { 0.0f, -distance / 2.0f });
    }

    OMB_BoxDisplaySlider box (editor, release, Palette::accent, "r");
    expectMouseToReach (release, box, { 0.0f, -35.0f });

    OMB_StereoWidthParamControl width (editor);
    width.setSize (25, 30);
    expectMouseToReach (ParameterId::limiter1Width, width, { 0.0f, -125.0f });
}

TEST_F (Sliders, AValueSetOnAnotherThreadReachesTheControlAndIsNotWrittenBack)
{
    OMB_ParameterKnob knob (editor, release);
    HostLog host (parameter (release));

    // The join makes sure the value is set before the message loop runs. The knob catches up in
    // that loop, hence the wait.
    TestThread ([&] { parameter (release).setValue (0.8765f); }).join();

    EXPECT_TRUE (runMessageLoopUntil ([&] { return std::abs (knob.getValue() - 0.8765) < step; }));
    // Gives a write-back the chance to happen. The exact comparison after it would also reveal a
    // value rounded on its way through the knob.
    dispatchPendingMessages();
    EXPECT_EQ (parameter (release).getValue(), 0.8765f);
    EXPECT_EQ (host.take(), "");
}

TEST_F (Sliders, AHeldControlIgnoresItsParameterUntilItIsLetGo)
{
    parameter (release).setValue (0.2f);
    OMB_ParameterKnob knob (editor, release);
    show (knob);

    mouse.press (knob);
    parameter (release).setValue (0.9f);
    EXPECT_NEAR (knob.getValue(), 0.2, step);

    mouse.release();
    // Set on this thread, the value reaches the knob at once, so no message loop is needed before
    // the check.
    parameter (release).setValue (0.6f);
    EXPECT_NEAR (knob.getValue(), 0.6, step);
}

TEST_F (Sliders, AControlThatGoesInMidDragEndsItsGestureAndTakesItsBubble)
{
    HostLog host (parameter (release));
    auto knob = std::make_unique<OMB_ParameterKnob> (editor, release);
    show (*knob);

    mouse.press (*knob);
    mouse.moveBy ({ 20.0f, 0.0f });
    ASSERT_NE (findBubble(), nullptr);
    // The mouse button is still down, so the "end" in the log has to come from the knob's
    // destruction. Without it the host would be left with an open gesture.
    knob.reset();

    EXPECT_EQ (host.take(), "begin value end");
    EXPECT_EQ (findBubble(), nullptr);
}

TEST_F (Sliders, TheSnapperDecidesWhatIsWrittenWithoutHoldingBackTheDrag)
{
    parameter (release).setValue (0.0f);
    OMB_ParameterSlider bar (editor, release, BoundSlider::Bubble::none);
    bar.setSize (100, 8);
    // After 30 of 100 the drag is at 0.3, which is written as 0. The next 30 must lead to 0.6,
    // written as 0.75; a drag that went on from the written 0 would reach 0.3 again and stay
    // stuck.
    bar.setValueSnapper ([] (float value) { return value < 0.45f ? 0.0f : 0.75f; });
    show (bar);

    mouse.press (bar);
    mouse.moveBy ({ 30.0f, 0.0f });
    EXPECT_EQ (parameter (release).getValue(), 0.0f);
    mouse.moveBy ({ 30.0f, 0.0f });
    EXPECT_EQ (parameter (release).getValue(), 0.75f);
}

TEST_F (Sliders, AFaderJumpsToTheMouseAndShowsItsLevelInABubbleWhilePressed)
{
    OMB_ParameterMeterSlider fader (editor, ParameterId::mixerLevelCh2, DisplayId::synthChannel,
                                    ParameterId::mixerMuteCh2, Palette::synth);
    fader.setSize (10, 64);
    show (fader);

    mouse.press (fader);
    // The pointer is kept through the drag, because the same bubble has to change its text while
    // the mouse moves.
    auto* bubble = findBubble();
    ASSERT_NE (bubble, nullptr);
    EXPECT_EQ (bubble->getCaption(), "level");
    EXPECT_EQ (bubble->getValueText(), "-5.0");
    EXPECT_LT (bubble->getBounds().getCentreX(), fader.getX());

    mouse.moveBy ({ 0.0f, -40.0f });
    EXPECT_EQ (bubble->getValueText(), "+ 3.0");

    mouse.release();
    EXPECT_EQ (findBubble(), nullptr);
}

TEST_F (Sliders, ACentredBarFillsFromItsMiddleAndDimsWhenFaded)
{
    OMB_ParameterSlider bar (editor, release, BoundSlider::Bubble::none);
    bar.setSize (104, 8);
    bar.setCentred();
    parameter (release).setValue (0.2f);

    // The track is 100 long and starts at 2, so 0.2 puts the handle at 22 and the middle at 52.
    // The fill runs between them: pixel 51 is its last, and 52 is bare track again.
    EXPECT_EQ (colourAt (bar, 10, 4), Palette::track);
    EXPECT_EQ (colourAt (bar, 22, 4), Palette::handle);
    EXPECT_EQ (colourAt (bar, 51, 4), Palette::accent);
    EXPECT_EQ (colourAt (bar, 52, 4), Palette::track);

    bar.setFade (1.0f);
    EXPECT_EQ (colourAt (bar, 51, 4), juce::Colour (0xff303030));
}

TEST_F (Sliders, TheArrowsOfANumberAnswerTheMouse)
{
    OMB_NumberDisplaySlider number (editor, release, {}, Palette::accent, OMB_NumberDisplaySlider::Style::medium);
    show (number);

    const auto arrowColour = [&]
    {
        // A change of the mouse state may still be waiting in the queue, so it is handled before
        // the pixel is read.
        dispatchPendingMessages();
        return colourAt (number, 8, 4).getARGB();
    };

    const Mouse::Position onNumber (5.0f, 30.0f);
    mouse.moveTo (number, onNumber);
    EXPECT_EQ (arrowColour(), 0xff7d7d7d);
    mouse.press (number, onNumber);
    EXPECT_EQ (arrowColour(), 0xff909090);
    mouse.release();
    EXPECT_EQ (arrowColour(), 0xff7d7d7d);
    // Starts at y = 30 and goes up 60, so the mouse is let go above the control and the arrows
    // lose their highlight.
    mouse.drag (number, { 0.0f, -60.0f }, onNumber);
    EXPECT_EQ (arrowColour(), 0xff646464);
}
