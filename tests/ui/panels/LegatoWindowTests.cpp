#include "core/settings/ModelManager.h"
#include "tests/support/ControlTest.h"
#include "ui/panels/legato/LegatoWindow.h"

using LegatoWindow = ControlTest;

TEST_F (LegatoWindow, TheDotSitsWhereTheCurveReachesTheGlidesProgress)
{
    OMB_LegatoCurve curve (editor);
    curve.setSize (50, 40);

    // Half way through the time: an eighth of the interval, half of it, or all but an eighth. Near the end, the
    // search's hundredth step of 0.01 has added up to a little less than 1, which puts the dot a pixel short.
    for (const auto& [shape, progress, point] :
         { std::tuple (0.0f, 0.125f, juce::Point (24, 30)), std::tuple (0.5f, 0.5f, juce::Point (24, 18)),
           std::tuple (1.0f, 0.875f, juce::Point (24, 5)), std::tuple (0.5f, 0.99999f, juce::Point (47, 1)) })
    {
        parameter (ParameterId::keyboardCurve).setValue (shape);
        EXPECT_EQ (curve.pointForProgress (progress), point) << shape << " " << progress;
    }
}

TEST_F (LegatoWindow, TheBendRangeIsKeptInTheSettings)
{
    parameter (ParameterId::keyboardBend).setValue (0.25f);
    OMB_LegatoWindow window (editor);
    show (window);

    mouse.drag (window, { 0.0f, -60.0f }, Mouse::Position (10.0f, 200.0f));

    EXPECT_NEAR (editor.getModelManager().getNumber (Setting::pitchBendRange), 0.75, 0.001);
}

TEST_F (LegatoWindow, TheDotShowsOnlyWhileAGlideRuns)
{
    OMB_LegatoCurve curve (editor);
    curve.setSize (50, 40);
    const auto& dot = findChild<GlideFeedback> (curve);

    auto& instrument = open.instrument;
    instrument.setNormalised (ParameterId::keyboardLegatoOn, 1.0f);
    instrument.setNormalised (ParameterId::keyboardGlide, 0.6f); // One beat: half a second.
    instrument.noteOn (36);
    instrument.renderSeconds (0.05);
    instrument.noteOn (48);
    instrument.renderSeconds (0.2);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return dot.isVisible(); }));

    instrument.renderSeconds (0.5);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! dot.isVisible(); }));
}
