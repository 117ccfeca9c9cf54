/*
 * Drives the sound panel of an open editor with simulated mouse input, then checks what follows in
 * the component tree, in painted pixels and in the instrument's parameters and settings. Every
 * test starts with its own fixture; those about persistence close the editor and open another on
 * the same processor. Page changes and new pictures arrive through the message loop, so a check
 * after an action either dispatches the pending messages first or runs the loop until its
 * condition holds. Pixel checks search one column of a snapshot for a palette colour.
 */
#include "core/settings/ModelManager.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "library/samples/Sample.h"
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/TemporaryLibrary.h"
#include "ui/frame/Actions.h"
#include "ui/frame/style/Palette.h"
#include "ui/panels/sound/SoundPanel.h"

#include <gtest/gtest.h>

namespace
{
struct SoundPanel : testing::Test, OpenEditor
{
    // Searches below the panel and not the whole window, so a namesake elsewhere in the editor
    // cannot match. The panel is looked up at each call, which keeps this usable after reopen();
    // references obtained earlier belong to the closed editor.
    template <typename Type>
    Type& find (const juce::String& name = {})
    {
        return findChild<Type> (findChild<OMB_SoundPanel> (window()), name);
    }

    OMB_SoundPanel& panel() { return findChild<OMB_SoundPanel> (window()); }
    OMB_ModelManager& settings() { return instrument.processor.getModelManager(); }

    // The processor stays, so whatever the next editor shows must come from state kept outside the
    // old one.
    void reopen()
    {
        // Needed before the assignment, whose right-hand side would otherwise open the second
        // editor while the first still stood.
        close();
        editor = openEditor (instrument.processor);
    }

    /** Whatever stands where the pages do, the pictures of fading ones included. */
    std::vector<juce::Component*> getShownPages()
    {
        std::vector<juce::Component*> pages;

        // A page is known only by its top edge at 60. If the layout moves the pages, this number
        // must follow, or the list stays empty and showsOnly() fails.
        for (auto* child : panel().getChildren())
            if (child->isVisible() && child->getY() == 60)
                pages.push_back (child);

        return pages;
    }

    template <typename Page>
    bool showsOnly()
    {
        // The pointers are compared, so a fading picture of the page does not pass for the page
        // itself, and the alpha rules out a fade that is still running.
        return getShownPages() == std::vector<juce::Component*> { &find<Page>() } && find<Page>().getAlpha() == 1.0f;
    }

    void clickTab (Mouse& mouse, const juce::String& name)
    {
        mouse.click (find<OMB_PanelButton> (name));
        // Handles what the click has posted, but does not wait for the fade to end.
        dispatchPendingMessages();
    }
};

/** The rows of one column in which a component paints something close to a colour. */
juce::Range<int> findRows (juce::Component& component, int x, juce::Colour colour)
{
    // Paints the component at once, so the picture shows its present state without waiting for a
    // repaint.
    const auto picture = component.createComponentSnapshot (component.getLocalBounds());
    juce::Range<int> rows;

    // The range runs from the first matching row to the last and covers gaps: matches in rows 20
    // and 30 alone give 20 to 31, the end being exclusive. Without a match it stays empty.
    for (int y = 0; y < picture.getHeight(); ++y)
        if (const auto pixel = picture.getPixelAt (x, y);
            std::abs (pixel.getHue() - colour.getHue()) < 0.05f && pixel.getBrightness() > 0.4f)
            rows = { rows.isEmpty() ? y : rows.getStart(), y + 1 };

    return rows;
}
} // namespace

TEST_F (SoundPanel, TheChosenTabIsShownAloneAndComesBackWithTheNextEditor)
{
    EXPECT_TRUE (showsOnly<OMB_OscillatorPanel>());

    {
        // Bound to this editor, so the block ends before reopen() replaces it.
        Mouse mouse (*editor);
        clickTab (mouse, SoundTab::dovix);
        EXPECT_LE (getShownPages().size(), 2u) << "The hidden page must not appear in the fade";

        // This fade is awaited, the next one is not, which leaves it running when the editor
        // closes.
        clickTab (mouse, SoundTab::sampler);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return showsOnly<OMB_SamplerPanel>(); }));
        clickTab (mouse, SoundTab::dovix);
    }

    reopen(); // In the middle of the fade.
    EXPECT_TRUE (showsOnly<OMB_SubPanel>());
    EXPECT_TRUE (find<OMB_PanelButton> (SoundTab::dovix).getToggleState());
}

TEST_F (SoundPanel, OtherMessagesLeaveThePageAsItIs)
{
    // The count is taken as the lambda is made, so this must come before the message that opens
    // the overlay.
    const auto numOverlays = [&, before = window().getNumChildComponents()]
    { return window().getNumChildComponents() - before; };

    find<OMB_SamplerPanel>().sendActionMessage (Action::showSampleToFactoryDialog);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return numOverlays() > 0; }));
    EXPECT_EQ (settings().getValue (RunTimeSetting::soundTab), SoundTab::synth);

    // Called directly, so the panel has dealt with the text by the next line and no message loop
    // is needed.
    panel().actionListenerCallback ("Sampler");
    EXPECT_TRUE (showsOnly<OMB_OscillatorPanel>());
}

TEST_F (SoundPanel, TheChosenEnvelopeTakesTheMouseAndComesBackWithTheNextEditor)
{
    // Returns the attacks that one drag has raised. All three go back to 0 first, or a value left
    // by the previous drag would be counted again.
    const auto dragAttack = [&]
    {
        const ParameterId attacks[] { ParameterId::adsr2Attack, ParameterId::adsr3Attack, ParameterId::adsr4Attack };
        std::vector<ParameterId> moved;

        for (const auto id : attacks)
            instrument.setNormalised (id, 0.0f);

        // The same spot serves every envelope, so only the chosen one decides which parameter the
        // upward drag moves.
        Mouse (*editor).drag (find<OMB_OscillatorPanel>(), { 0.0f, -30.0f }, { { 35.0f, 175.0f } });
        std::ranges::copy_if (attacks, std::back_inserter (moved),
                              [&] (auto id) { return instrument.parameter (id).getValue() > 0.0f; });
        return moved;
    };

    EXPECT_EQ (dragAttack(), std::vector { ParameterId::adsr4Attack });

    Mouse (*editor).click (find<OMB_Button> ("pitch"));
    EXPECT_EQ (dragAttack(), std::vector { ParameterId::adsr3Attack });

    reopen();
    // The lit button alone would not prove that its envelope also receives the mouse, hence the
    // drag after it.
    EXPECT_TRUE (find<OMB_Button> ("pitch").getToggleState());
    EXPECT_EQ (dragAttack(), std::vector { ParameterId::adsr3Attack });
}

TEST_F (SoundPanel, EachWaveButtonChoosesTheWaveOfItsName)
{
    Mouse mouse (*editor);

    for (const auto* wave : { "square", "saw", "triangle", "sine" })
    {
        mouse.click (find<OMB_WaveTypeButton> (wave));
        EXPECT_EQ (instrument.parameter (ParameterId::oscillatorWaveType).getCurrentValueAsText().trim().toLowerCase(),
                   wave);
    }
}

TEST_F (SoundPanel, TheScopeShowsAHeldNoteAndRestsUnderAnOverlay)
{
    auto& scope = find<OMB_AudioScope>();
    // At rest the trace lies at row 55, give or take one: rows 56 to 58 widen to 55 to 59 and
    // still count. An empty range widens to -1 to 1, so a scope without a trace is not flat.
    const auto isFlat = [&] { return findRows (scope, 20, Palette::synth).expanded (1).contains (55); };

    // The comma operator renders a block before each look at the condition, so the scope keeps
    // receiving audio while the loop runs.
    const auto playUntil = [&] (auto condition)
    { return runMessageLoopUntil ([&] { return instrument.render (1024), condition(); }); };

    EXPECT_TRUE (playUntil (isFlat));

    // The trace starts on a rising edge, so this column is above the middle.
    instrument.setReal (ParameterId::oscillatorWaveType, 0.0f);
    instrument.noteOn (36);
    // The end is exclusive, so 1 to 51 means that the lowest painted row is 50 or higher up.
    // Starting at 1 excludes the end of an empty range, which is 0.
    EXPECT_TRUE (
        playUntil ([&] { return juce::Range (1, 52).contains (findRows (scope, 20, Palette::synth).getEnd()); }));

    // Paused while the note still sounds, so the scope is left with a trace that differs from the
    // silence rendered next.
    editor->pauseComponents();
    instrument.noteOff (36);
    ASSERT_TRUE (instrument.renderUntilSilent());
    instrument.render (4096);
    // Gives a scope that went on drawing the time to show the silence; without it the next check
    // could pass too early.
    runMessageLoopFor (80);
    EXPECT_FALSE (isFlat());

    editor->resumeComponents();
    EXPECT_TRUE (playUntil (isFlat));
}

TEST_F (SoundPanel, TheFilterPlotFollowsADragAndTheFiltersType)
{
    auto& plot = find<OMB_FilterResponse>();
    instrument.setReal (ParameterId::filterType, 0.0f);

    Mouse mouse (*editor);
    // Goes far past the upper left corner, so both values meet their limits: the cutoff stops at
    // 0.036, not 0, and the resonance at 1.
    mouse.drag (plot, { -500.0f, -500.0f });
    EXPECT_FLOAT_EQ (instrument.parameter (ParameterId::filterCutoff).getValue(), 0.036f);
    EXPECT_FLOAT_EQ (instrument.parameter (ParameterId::filterResonance).getValue(), 1.0f);

    // Ends at (20 + 79, 10 + 17) = (99, 27), which must put both parameters at their middle.
    mouse.drag (plot, { 79.0f, 17.0f }, { { 20.0f, 10.0f } });
    EXPECT_FLOAT_EQ (instrument.parameter (ParameterId::filterCutoff).getValue(), 0.5f);
    EXPECT_FLOAT_EQ (instrument.parameter (ParameterId::filterResonance).getValue(), 0.5f);

    // The pass band lies at 0 dB, half way up.
    EXPECT_TRUE (findRows (plot, 30, Palette::accent).contains (27));
    EXPECT_TRUE (findRows (plot, 170, Palette::accent).isEmpty());

    // Type 2 swaps the sides: the low column loses its curve and the high one now lies in the pass
    // band.
    instrument.setReal (ParameterId::filterType, 2.0f);
    EXPECT_TRUE (findRows (plot, 30, Palette::accent).isEmpty());
    EXPECT_TRUE (findRows (plot, 170, Palette::accent).contains (27));
}

TEST_F (SoundPanel, TheDovixBarsStandAtThePartialsOfThePlayedNote)
{
    instrument.setReal (ParameterId::dovixSubLevel, 0.0f);
    instrument.setReal (ParameterId::dovixOvertonesLevel, 0.0f);
    instrument.setNormalised (ParameterId::dovixIntensity, 0.0f);
    // Note 45 is 110 Hz, but the bars count from the octave below, so 55, 110, 165 and 220 Hz are
    // partials 1 to 4.
    instrument.play (45, 0.05);

    const auto barAt = [&] (double hertz)
    {
        // A logarithmic axis from 30 Hz at x = 15 to 260 Hz at x = 415. For 55 Hz, x is about
        // 127.3, so column 129 is read.
        const auto x = 15.0 + 400.0 * std::log (hertz / 30.0) / std::log (260.0 / 30.0);
        return findRows (find<OMB_DovixDisplay>(), (int) x + 2, Palette::dovix);
    };

    ASSERT_TRUE (runMessageLoopUntil ([&] { return barAt (55.0) == juce::Range (20, 135); }));
    EXPECT_TRUE (barAt (110.0).isEmpty()) << "The even overtones come with the intensity";
    EXPECT_FALSE (barAt (165.0).isEmpty());

    instrument.setNormalised (ParameterId::dovixIntensity, 1.0f);
    // The bars must shrink from partial 2 to partial 4. The last check is needed because an empty
    // bar would also count as shorter.
    EXPECT_GT (barAt (110.0).getLength(), barAt (165.0).getLength());
    EXPECT_GT (barAt (165.0).getLength(), barAt (220.0).getLength());
    EXPECT_FALSE (barAt (220.0).isEmpty());
}

TEST_F (SoundPanel, TheDovixSwitchReachesTheOscillatorAndTheSettingsFile)
{
    // Belongs to the engine and not to the editor, so the reference outlives each reopen().
    const auto& dovix = instrument.engine().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);
    panel().showSubPanel (SoundTab::dovix, false);

    // Two rounds cover both directions, whichever state the switch starts in. The second also
    // checks that a new editor shows the state left by the first.
    for (int click = 0; click < 2; ++click)
    {
        const bool wasOn = dovix.dovix2Enabled;
        EXPECT_EQ (find<OMB_ToggleSwitch>().getToggleState(), wasOn);

        Mouse (*editor).click (find<OMB_ToggleSwitch>());
        EXPECT_EQ (dovix.dovix2Enabled, ! wasOn);
        // A manager made on the spot has to find the value where it was stored, not in the memory
        // of the one in use.
        EXPECT_EQ (OMB_ModelManager (instrument.processor).isOn (Setting::dovix2), ! wasOn);
        reopen();
    }
}

TEST_F (SoundPanel, TheTunerRingsNoteOneForASampleWhosePitchWasNotFound)
{
    const TemporaryFolder outside;
    panel().showSubPanel (SoundTab::sampler, false);
    find<OMB_SampleEditor>().filesDropped ({ writeToneFile (outside / "a2.wav", 110.0).getFullPathName() }, 0, 0);
    dispatchPendingMessages();

    const auto ringed = [&]
    {
        juce::StringArray names;

        // All highlighted names are joined, so a second ringed button would fail the comparison
        // too.
        for (auto* button : findChildren<OMB_PitchSelectorButton> (panel()))
            if (button->isHighlighted())
                names.add (button->getName());

        return names.joinIntoString (" ");
    };

    // Shows that the ring follows a pitch that was found, so that the last check proves a change.
    ASSERT_EQ (ringed(), "a 2");

    // The changed record is stored before the sample is loaded again by its uuid, so the panel
    // meets a sample without a pitch.
    auto record = instrument.engine().getCurrentSample()->getInfo();
    record.detectedPitch = 0.0;
    ASSERT_TRUE (instrument.processor.getSampleManager().updateSampleInfo (record));
    instrument.engine().loadSampleByUuid (record.uuid, OMB_LevelManagerInterface::storedRootNote, false);
    dispatchPendingMessages();

    EXPECT_EQ (ringed(), "c# 0");
}
