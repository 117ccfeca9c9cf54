/*
 * Checks how the effect panels look against the parameters behind them: the fade of controls whose
 * effect is off, the compressor's threshold and the distortion's ring. The first three tests set a
 * parameter or drag the mouse and then read fades, values or pixels back. The last builds the ring
 * from plain numbers and needs no editor.
 */
#include "tests/support/ControlTest.h"
#include "ui/panels/effects/CompressorVisualizer.h"
#include "ui/panels/effects/DistortionPanel.h"

namespace
{
class FadeLog : public OMB_FadingComponent
{
public:
    std::vector<float> fades;

private:
    void fadeChanged() override { fades.push_back (getFade()); }
};

using EffectPanels = ControlTest;
} // namespace

TEST_F (EffectPanels, SwitchingOffDimsInTenStepsAndSwitchingOnAgainTurnsBack)
{
    // At 0 this parameter means that the effect is off, at 1 that it is on, the reverse of what
    // its name suggests.
    auto& moduleSwitch = parameter (ParameterId::compressorBypass);
    moduleSwitch.setValue (1.0f);

    FadeLog log;
    OMB_ParameterModule dimmer (editor, ParameterId::compressorBypass);
    dimmer.addFadingComponent (log);
    // Adding a component a second time must not step it twice: the count below stays 10, not 20.
    dimmer.addFadingComponent (log);
    log.fades.clear();

    moduleSwitch.setValue (0.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return log.getFade() == 1.0f; }));
    EXPECT_EQ (log.fades.size(), 10u);

    log.fades.clear();
    moduleSwitch.setValue (1.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return log.getFade() == 0.0f; }));
    // The way back starts from full dimming with one step of a tenth, 1.0 to 0.9, and not with a
    // jump.
    EXPECT_FLOAT_EQ (log.fades.front(), 0.9f);
}

TEST_F (EffectPanels, AnEffectThatIsOffWhenItsPanelOpensIsDimAtOnce)
{
    parameter (ParameterId::distortionBypass).setValue (0.0f);
    OMB_DistortionPanel panel (editor);

    EXPECT_EQ (findChild<OMB_ParameterKnob> (panel).getFade(), 1.0f);
    EXPECT_EQ (findChild<OMB_NumberDisplaySliderValue> (panel).getFade(), 1.0f);
    EXPECT_EQ (findChild<OMB_DistortVisual> (panel).getAlpha(), 0.0f);
}

TEST_F (EffectPanels, TheThresholdFollowsADragOverTheWholeChartAndIsDrawnOnItsScale)
{
    auto& threshold = parameter (ParameterId::compressorThreshold);
    OMB_CompressorVisualizer chart (editor);
    chart.setSize (188, 70);
    show (chart);

    mouse.press (chart);
    // The drag is longer than the chart's 70 pixels, so the value has to stop at its lower end.
    mouse.moveBy ({ 0.0f, 100.0f });
    EXPECT_EQ (threshold.getRealValue(), -60.0f);
    EXPECT_FALSE (colourAt (chart, 170, 60).isTransparent());

    mouse.moveBy ({ 0.0f, -200.0f });
    EXPECT_EQ (threshold.getRealValue(), 6.0f);
    EXPECT_FALSE (colourAt (chart, 170, 10).isTransparent());
    EXPECT_TRUE (colourAt (chart, 170, 60).isTransparent());
}

TEST (DistortionRing, ItSwellsWithTheLevelWithinItsLimits)
{
    using Ring = OMB_DistortVisual::Ring;

    EXPECT_NEAR (Ring (0.0f, 1.0f).diameter, 20.0f, 0.01f);
    EXPECT_NEAR (Ring (2.0f, 1.0f).diameter, 64.65f, 0.01f);
    // Levels above 2 add nothing to the size, and a level that is not a number gives the smallest
    // ring.
    EXPECT_EQ (Ring (100.0f, 1.0f).diameter, Ring (2.0f, 1.0f).diameter);
    EXPECT_EQ (Ring (std::numeric_limits<float>::quiet_NaN(), 1.0f).diameter, 20.0f);

    EXPECT_EQ (Ring (2.0f, 0.0f).colour, Palette::accent);
    EXPECT_EQ (Ring (2.0f, 1.0f).colour, Palette::sampler);
}
