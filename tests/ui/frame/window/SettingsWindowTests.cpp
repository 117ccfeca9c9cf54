/*
 * Clicks the rows of a settings window and follows the choices to the playing instrument, the
 * stored file and the text the row shows. The fixture builds the window itself on an open editor
 * and doesn't open it through the settings button. To see what is really stored, a test reads it
 * through a newly made settings object and not through the one in use. Two editors with separate
 * instruments share that file, which therefore holds whatever was chosen last.
 */
#include "core/settings/ModelManager.h"
#include "dsp/mixing/Mixer.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "tests/support/HostLog.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/frame/window/SettingsWindow.h"

#include <gtest/gtest.h>

namespace
{
class SettingsWindow : public testing::Test
{
protected:
    VDSettingsWindow::Row& row (const juce::String& name) { return findChild<VDSettingsWindow::Row> (window, name); }
    bool isOn (ParameterId id) { return open.instrument.parameter (id).getValue() == 1.0f; }

    /** What the next start would find. */
    int readFromFile (const char* key) { return OMB_ModelManager (open.instrument.processor).getInteger (key); }

    // The order matters: the references below are bound to objects inside this one, and the window
    // and its mouse need the editor to exist.
    OpenEditor open;
    OMB_ModelManager& settings = open.editor->getModelManager();
    OMB_LevelManagerInterface& engine = open.instrument.engine();
    OMB_DovixOscillator& dovix = engine.getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);
    VDSettingsWindow window { *open.editor };
    Mouse mouse { window };
};
} // namespace

TEST_F (SettingsWindow, EverySwitchReachesTheInstrumentAndTheFile)
{
    using enum ParameterId;

    const auto& mixer = engine.getModule<OMB_Mixer> (OMB_ModuleId::mixer);

    // Each probe asks the instrument, not the settings. Phase reset counts as on only when both of
    // its parameters are.
    const std::tuple<const char*, const char*, std::function<bool()>> switches[] {
        { "reset phase on new note", "resetPhase_enabled",
          [&] { return isOn (dovixPhaseResetOn) && isOn (oscillatorPhaseResetOn); } },
        { "velocity on new note", "velocity_enabled", [&] { return engine.isVelocityEnabled(); } },
        { "FL Studio seq. mode", "fruity_loops_mode", [&] { return engine.isFruityLoopsMode(); } },
        { "blue volume attack on sampler", "bypass_blue_env_sampler", [&] { return (bool) mixer.useSamplerEnvelope; } },
        { "reset ADSR level on new notes", "reset_adsr_to_zero", [&] { return isOn (adsr2ZeroReset); } },
        { "x-fade to sample start", "crossfade_to_sample_start", [&] { return isOn (samplerRetriggerCrossfade); } },
        { "preview samples", "sample_preview_enabled", [&] { return engine.isSamplePreviewEnabled(); } },
        { "dovix glide", "dovix_glide_on", [&] { return (bool) dovix.glideOn; } },
        { "lock dovix to synth", "dovix2_lock_to_synth", [&] { return (bool) dovix.lockToSynth; } },
        { "optimise dovix phase", "dovix2_optimise_phase", [&] { return (bool) dovix.optimisePhase; } },
        { "allow dovix +c3", "dovix2_above_c3", [&] { return (bool) dovix.aboveC3; } },
    };

    // With this off, rows that depend on it are dimmed; the next test clicks "allow dovix +c3"
    // without it, and nothing changes.
    settings.setAndSave (Setting::dovix2, true);
    HostLog quietHost (open.instrument.parameter (oscillatorPhaseResetOn)),
        host (open.instrument.parameter (adsr2ZeroReset));

    for (const auto& [caption, key, isInEffect] : switches)
    {
        SCOPED_TRACE (caption);
        // The stored flag says bypass while the caption names what is bypassed, so the text is the
        // opposite: after a click that stores 1, the row shows "off".
        const auto isInverted = juce::String (key).startsWith ("bypass");
        const auto wasOn = settings.isOn (key);

        // Two clicks, there and back, leave each switch as it was found, so the order of the table
        // doesn't matter.
        for (const auto expected : { ! wasOn, wasOn })
        {
            mouse.click (row (caption));

            EXPECT_EQ (isInEffect(), expected);
            EXPECT_EQ (readFromFile (key), expected ? 1 : 0);
            EXPECT_EQ (row (caption).getValueText(), expected != isInverted ? "on" : "off");
        }
    }

    // The phase reset follows the option alone, as it does at start; the envelope's reset is the host's as well.
    EXPECT_EQ (quietHost.take(), "");
    EXPECT_EQ (host.take(), "begin value end begin value end");
}

TEST_F (SettingsWindow, ADimmedRowAndAReleaseOutsideChangeNothing)
{
    mouse.click (row ("allow dovix +c3"));
    EXPECT_FALSE (settings.isOn (Setting::dovix2AboveC3));

    // Pressed on one row and let go 20 pixels lower: neither the row pressed nor a neighbour may
    // take it as a click.
    mouse.drag (row ("velocity on new note"), { 0.0f, 20.0f });
    EXPECT_FALSE (settings.isOn (Setting::velocity));
    EXPECT_FALSE (settings.isOn (Setting::fruityLoopsMode));
}

TEST_F (SettingsWindow, TheZoomMenuResizesTheEditor)
{
    mouse.click (row ("interface zoom"));
    chooseMenuItem ("150%");

    EXPECT_EQ (open.editor->getLocalBounds(), juce::Rectangle (1440, 1050));
    EXPECT_EQ (row ("interface zoom").getValueText(), "150%");
}

TEST_F (SettingsWindow, TheFrequencyMeterShowsAnyStoredValueAndStoresAChoice)
{
    auto& meter = row ("frequency meter (after restart)");
    // Values below 1 become "low" and not the nearest one, which would be "off"; 3 is "medium",
    // the number that the choice below must store.
    const std::pair<const char*, const char*> cases[] {
        { "", "low" }, { "-5", "low" }, { "1", "off" }, { "3", "medium" }, { "7", "high" }
    };

    for (const auto& [stored, shown] : cases)
    {
        settings.savedSettings.setValue (Setting::spectrum, stored);
        EXPECT_EQ (meter.getValueText(), shown);
    }

    mouse.click (meter);
    chooseMenuItem ("medium");
    EXPECT_EQ (readFromFile (Setting::spectrum), 3);
}

TEST_F (SettingsWindow, TwoInstancesEachShowWhatTheyPlay)
{
    OpenEditor other;
    VDSettingsWindow otherWindow { *other.editor };
    Mouse otherMouse { otherWindow };
    auto& otherRow = findChild<VDSettingsWindow::Row> (otherWindow, "dovix glide");
    const auto& otherDovix = other.instrument.engine().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);

    otherMouse.click (otherRow);
    EXPECT_EQ (otherRow.getValueText(), "on");
    EXPECT_TRUE (otherDovix.glideOn);
    EXPECT_EQ (row ("dovix glide").getValueText(), "off");
    EXPECT_FALSE (dovix.glideOn);

    // Its own click switches it on, where the other already is.
    mouse.click (row ("dovix glide"));
    // The toggle starts from this instance's own state. Had it started from the file, where the
    // other's click had left 1, it would have gone off.
    EXPECT_EQ (row ("dovix glide").getValueText(), "on");
    EXPECT_TRUE (dovix.glideOn);
    EXPECT_EQ (readFromFile (Setting::dovixGlide), 1);

    otherMouse.click (otherRow);
    EXPECT_EQ (otherRow.getValueText(), "off");
    EXPECT_FALSE (otherDovix.glideOn);
    EXPECT_TRUE (dovix.glideOn);
    // The file follows the last click and holds 0, although the first instance goes on playing
    // with the glide on.
    EXPECT_EQ (readFromFile (Setting::dovixGlide), 0);
}
