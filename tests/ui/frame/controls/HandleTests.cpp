/*
 * Drags handles inside larger controls and checks which parameter moves, by how much, and what the
 * host hears of it. The fixtures set known values and a fixed size, so handle positions can be
 * worked out by hand and given as pixels. Positions are relative to the control, with y growing
 * downwards, so a negative y raises a value. The last tests follow a playing envelope, first
 * through a rendered note and then through the bare geometry.
 */
#include "core/settings/ModelManager.h"
#include "tests/support/ControlTest.h"
#include "ui/frame/controls/ParameterADSR.h"
#include "ui/frame/controls/ParameterLimiterSlider.h"
#include "ui/frame/controls/XYParamControl.h"
#include "ui/frame/style/Palette.h"

namespace
{
using Position = Mouse::Position;

/** 150 high, so -5 dB, the middle of the scale, lies at 75. */
class LimiterStrip : public ControlTest
{
protected:
    // Both values are 0.5, which puts both handles at the same height. They differ just in x, so a
    // drag has to pick the right one by its column.
    LimiterStrip()
    {
        level.setValue (0.5f);
        threshold.setValue (0.5f);
        strip.setSize (80, 150);
        show (strip);
    }

    static constexpr Position levelHandle { 20.0f, 75.0f }, thresholdHandle { 40.0f, 75.0f };

    OMB_Parameter& level = parameter (ParameterId::outputLevel);
    OMB_Parameter& threshold = parameter (ParameterId::limiter1Threshold);
    OMB_ParameterLimiterSlider strip { editor };
};

/** 380 by 80: a quarter of the plot is 92.5 wide, from 5, and the levels run from 75 up to 5. */
class EnvelopeEditor : public ControlTest
{
protected:
    EnvelopeEditor()
    {
        for (const auto id : ids)
            parameter (id).setValue (0.4f);

        envelope.setSize (380, 80);
        show (envelope);
    }

    static constexpr std::array ids { ParameterId::adsr2Attack, ParameterId::adsr2Decay, ParameterId::adsr2Sustain,
                                      ParameterId::adsr2Release };

    OMB_ParameterADSR envelope { editor, Palette::envelopeBlue, ids[0], ids[1], ids[2], ids[3], OMB_ModuleId::adsr2 };
};

using Pad = ControlTest;
} // namespace

TEST_F (LimiterStrip, EachHandleMovesItsOwnParameterAndNothingElseMovesEither)
{
    HostLog levelHost (level), thresholdHost (threshold);

    mouse.drag (strip, { 0.0f, -35.0f }, levelHandle);
    // The scale is 140 long, with 5 left free at either end: 35 / 140 adds 0.25 to the 0.5.
    EXPECT_FLOAT_EQ (level.getValue(), 0.75f);
    EXPECT_EQ (levelHost.take(), "begin value end");

    mouse.drag (strip, { 0.0f, 14.0f }, thresholdHandle);
    EXPECT_FLOAT_EQ (threshold.getValue(), 0.4f);
    EXPECT_EQ (thresholdHost.take(), "begin value end");

    // This spot is in the level's column but far below its handle, which is now at 40. A drag from
    // here must not make the value jump.
    mouse.drag (strip, { 0.0f, -100.0f }, Position (20.0f, 140.0f));
    EXPECT_EQ (levelHost.take() + thresholdHost.take(), "");

    // A double click needs no handle: it puts both parameters back to their defaults, each in a
    // gesture of its own.
    mouse.doubleClick (strip, Position (20.0f, 140.0f));
    EXPECT_EQ (level.getValue(), 0.78f);
    EXPECT_EQ (threshold.getValue(), 0.78f);
    EXPECT_EQ (levelHost.take(), "begin value end");
    EXPECT_EQ (thresholdHost.take(), "begin value end");
}

TEST_F (LimiterStrip, TheThresholdGoesFromMinus20DecibelsToOff)
{
    mouse.press (strip, thresholdHandle);
    // Goes far past the bottom of the strip, so the value has to stop at the lower end of the
    // scale.
    mouse.moveBy ({ 0.0f, 200.0f });
    EXPECT_NEAR (threshold.getRealValue(), -20.0f, 0.6f);

    mouse.moveTo (strip, Position (40.0f, 0.0f));
    EXPECT_GT (threshold.getRealValue(), 2.1f);
}

TEST_F (LimiterStrip, ItsMenuStoresPeakMeteringAndStartsNoDrag)
{
    HostLog host (level);

    mouse.rightClick (strip, levelHandle);
    // The item shows the current state, OFF, and choosing it turns the setting on.
    chooseMenuItem ("Peak Metering: OFF");

    EXPECT_TRUE (editor.getModelManager().isOn (Setting::peakMetering));
    EXPECT_EQ (host.take(), "");
}

TEST_F (Pad, OnlyADragFromTheThumbMovesItAndItsCentreLandsOnTheMouse)
{
    auto& vertical = parameter (ParameterId::dovixOvertonesLevel);
    auto& horizontal = parameter (ParameterId::dovixIntensity);
    vertical.setValue (1.0f);
    horizontal.setValue (0.0f);

    OMB_XYParamControl pad (editor, "harmonics", vertical.info.index, horizontal.info.index, HelpTip::none);
    pad.setSize (300, 125);
    show (pad);
    // Full vertical and zero horizontal put the thumb at the top left.
    EXPECT_EQ (pad.getThumbBounds().getPosition(), juce::Point (0, 2));

    mouse.drag (pad, { 30.0f, 30.0f });
    EXPECT_EQ (vertical.getValue(), 1.0f);

    mouse.press (pad, Position (10.0f, 10.0f));
    // The press at (10, 10) was on the thumb, and the move ends in the middle of the pad, so both
    // values become 0.5. The thumb's bounds are whole pixels, hence the tolerance of 1 below.
    mouse.moveTo (pad, Position (150.0f, 62.5f));
    EXPECT_FLOAT_EQ (vertical.getValue(), 0.5f);
    EXPECT_FLOAT_EQ (horizontal.getValue(), 0.5f);
    EXPECT_LE (pad.getThumbBounds().getCentre().getDistanceFrom ({ 150, 62 }), 1);

    // Leaves the pad at the bottom right. Both values stop at their limits: down means 0 for the
    // vertical one, right means 1 for the horizontal one.
    mouse.moveBy ({ 400.0f, 400.0f });
    EXPECT_EQ (vertical.getValue(), 0.0f);
    EXPECT_EQ (horizontal.getValue(), 1.0f);
}

TEST_F (EnvelopeEditor, EachHandleMovesItsParameterEvenInADragQuickerThanTheMessageLoop)
{
    struct Drag
    {
        ParameterId id;
        Position from, by;
        float expected;
    };

    // The order matters, as the handles depend on each other. At 0.4 the sustain handle is at 75 -
    // 28 = 47; raising it by 28 of 70 gives 0.8 and lifts the decay handle to 19, where the next
    // drag grips it. Attack comes last because it shifts the decay handle sideways. The first and
    // last drags overshoot and must stop at 1 and 0.
    for (const auto& drag : { Drag { ids[3], { 319.0f, 75.0f }, { 200.0f, 0.0f }, 1.0f },
                              Drag { ids[2], { 282.0f, 47.0f }, { 0.0f, -28.0f }, 0.8f },
                              Drag { ids[1], { 79.0f, 19.0f }, { 37.0f, 0.0f }, 0.8f },
                              Drag { ids[0], { 42.0f, 5.0f }, { -60.0f, 0.0f }, 0.0f } })
    {
        SCOPED_TRACE ((int) drag.id);
        HostLog host (parameter (drag.id));

        mouse.drag (envelope, drag.by, drag.from);
        EXPECT_FLOAT_EQ (parameter (drag.id).getValue(), drag.expected);
        EXPECT_EQ (host.take(), "begin value end");
    }
}

TEST_F (EnvelopeEditor, OfTwoHandlesInOnePlaceTheLaterIsDragged)
{
    // Without decay, and with full sustain, the decay handle lies on the attack handle at (42, 5).
    // The drag of 37 is 0.4 of a quarter and must go to decay.
    parameter (ids[1]).setValue (0.0f);
    parameter (ids[2]).setValue (1.0f);
    HostLog attackHost (parameter (ids[0]));

    mouse.drag (envelope, { 37.0f, 0.0f }, Position (42.0f, 5.0f));

    EXPECT_FLOAT_EQ (parameter (ids[1]).getValue(), 0.4f);
    EXPECT_EQ (attackHost.take(), "");
}

TEST_F (EnvelopeEditor, TheDotRestsAtTheSustainLevelWhileANoteIsHeld)
{
    const auto& dot = findChild<EnvelopeNoteFeedback> (envelope);
    parameter (ids[0]).setValue (0.0f);
    parameter (ids[1]).setValue (0.0f);

    open.instrument.noteOn (36);
    // Gives the envelope time to get past attack and decay, so that the dot has settled at
    // sustain.
    open.instrument.renderSeconds (0.5);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dot.isVisible(); }));
    // With no attack or decay, sustain begins at the left edge of the plot, 5. Its level of 0.4
    // lies at 75 - 0.4 * 70 = 47.
    EXPECT_LE (dot.getBounds().getCentre().getDistanceFrom ({ 5, 47 }), 1);

    open.instrument.noteOff (36);
    ASSERT_TRUE (open.instrument.renderUntilSilent());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! dot.isVisible(); }));
}

TEST (EnvelopeShape, ARunningEnvelopeIsFoundOnItsOwnSegment)
{
    using Stage = Envelope::Stage;
    // Full times make each segment 100 wide. Decay falls from 1 to 0.5, so an eighth of its change
    // is 0.0625 and the level half way is 0.5625, at x = 150. Release runs from 0.5 to 0 in the
    // last quarter, so 0.0625 lies at 350.
    const EnvelopeShape shape { { 0.0f, 0.0f, 400.0f, 100.0f }, { 1.0f, 1.0f, 0.5f, 1.0f } };

    // Half way through a segment, an eighth of its change is left.
    for (const auto& [stage, level, x] :
         { std::tuple (Stage::attack, 0.875f, 50.0f), std::tuple (Stage::decay, 0.5625f, 150.0f),
           std::tuple (Stage::sustain, 0.5f, 200.0f), std::tuple (Stage::release, 0.0625f, 350.0f) })
        EXPECT_EQ (shape.locate (stage, level), Position (x, 100.0f * (1.0f - level)));
}
