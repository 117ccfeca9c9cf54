/*
 * Checks the metering panel in a running editor: the synth's curve in the spectrum, the help for
 * its bands and the reset of the held peak. The spectrum's resolution is a saved setting, which
 * the first two tests write through a short-lived instrument before the editor opens. The curve is
 * found by its colour in a snapshot.
 */
#include "core/settings/ModelManager.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/panels/master/MeteringPanel.h"

#include <gtest/gtest.h>

namespace
{
/** Where the synth's curve is highest, left of the labels; at the bottom of the plot when there is none. */
juce::Point<int> findSynthPeak (juce::Component& spectrum)
{
    const auto picture = spectrum.createComponentSnapshot ({ 250, 150 });

    // Rows are searched from the top, so the first green pixel belongs to the highest point of the
    // curve.
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (const auto pixel = picture.getPixelAt (x, y); pixel.getGreen() > pixel.getRed() + 100)
                return { x, y };

    return { 0, picture.getHeight() };
}
} // namespace

TEST (MeteringPanel, TheSynthsCurvePeaksAtTheNoteThatIsHeard)
{
    Instrument().processor.getModelManager().setAndSave (Setting::spectrum, (int) SpectrumResolution::high);

    OpenEditor app;
    app.instrument.setReal (ParameterId::oscillatorWaveType, 0.0f);
    app.instrument.setNormalised (ParameterId::mixerMuteCh3, 0.0f);
    app.instrument.noteOn (57);
    app.instrument.renderSeconds (0.5);

    const auto heard = measureFrequency (app.instrument.renderSeconds (0.5).left, app.instrument.sampleRate);
    // An octave is 32 pixels wide, starting from 20 Hz at x = 0: a heard 220 Hz belongs at 110.7.
    // The frequency is measured, so the check does not depend on how the note is tuned.
    const auto expectedX = 32.0 * std::log2 (heard / 20.0);
    auto& spectrum = findChild<OMB_SpectrumComponent> (app.window());

    EXPECT_TRUE (runMessageLoopUntil ([&] { return std::abs (findSynthPeak (spectrum).x - expectedX) < 2.5; }));
}

TEST (MeteringPanel, WithTheSpectrumOffTheBandsStillExplainThemselves)
{
    Instrument().processor.getModelManager().setAndSave (Setting::spectrum, (int) SpectrumResolution::off);

    OpenEditor app;
    app.instrument.processor.getModelManager().setAndSave (Setting::helpTips, true);
    auto& spectrum = findChild<OMB_SpectrumComponent> (app.window());
    app.instrument.play (57, 0.2);

    Mouse mouse (*app.editor);
    // On that scale x = 40 is about 48 Hz and x = 100 about 174 Hz, one in each band.
    mouse.moveTo (spectrum, { { 40.0f, 80.0f } });
    EXPECT_EQ (app.getShownHelp(), getHelpText (HelpTip::spectrumSubBass));
    mouse.moveTo (spectrum, { { 100.0f, 80.0f } });
    EXPECT_EQ (app.getShownHelp(), getHelpText (HelpTip::spectrumBass));
    // 150 is the snapshot's height, the answer when no curve is drawn.
    EXPECT_EQ (findSynthPeak (spectrum).y, 150);
}

TEST (MeteringPanel, AClickOnTheReadOutResetsTheHeldPeak)
{
    OpenEditor app;
    const auto heldPeak = [&]
    { return app.instrument.engine().getModuleDisplayValue (OMB_ModuleId::output, DisplayId::heldPeak); };

    app.instrument.play (45, 0.2);
    ASSERT_GT (heldPeak(), 0.01f);

    Mouse (*app.editor).click (findChild<OMB_MeterValueDisplay> (app.window()));
    EXPECT_EQ (heldPeak(), 0.0f);
}
