/*
 * Works the sampler part of an open editor: dropped files, the sample box and its keys, the marks
 * in the waveform, the root note buttons, and the dialog that files a sample under a tag or
 * deletes it. Tests act on these controls and compare the parameters, the engine's loaded sample,
 * the store's records and the files on disk. The controls learn of changes in the engine partly
 * through the message queue, so steps deliver pending messages before the checks that depend on
 * them.
 */
#include "ui/browser/samples/SampleEditor.h"

#include "app/ComputerKeyboard.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Database.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"
#include "ui/browser/samples/SampleToFactoryDialog.h"
#include "ui/panels/sound/SoundPanel.h"

#include <gtest/gtest.h>

namespace
{
using Id = ParameterId;
using Position = Mouse::Position;

/** A tone of one second at 100 Hz crosses zero at every multiple of 0.005. The waveform is 380 pixels wide. */
constexpr float crossingTolerance = 0.0002f;

// box and view refer to components of the first editor. After close() they must not be used; a
// test that opens another editor has to look them up again with find.
class SampleEditor : public testing::Test, protected OpenEditor
{
protected:
    // Members are initialised before this body runs, so the box and the waveform must already
    // exist while the sampler's panel has yet to be shown.
    SampleEditor() { find<OMB_SoundPanel>().showSubPanel (SoundTab::sampler, false); }

    template <typename Type>
    Type& find (const juce::String& name = {})
    {
        return findChild<Type> (window(), name);
    }

    // Calls the drop handler directly, without delivering messages; dropTone does that itself.
    void drop (const juce::File& file) { find<OMB_SampleEditor>().filesDropped ({ file.getFullPathName() }, 0, 0); }

    /** Returns the new sample's record. */
    OMB_SampleInfo dropTone (const juce::String& name = "tone.wav", double hertz = 100.0)
    {
        drop (writeToneFile (outside / name, hertz));
        dispatchPendingMessages();
        // Relies on the import having succeeded, since there is no current sample to ask
        // otherwise. The original stays in the outside folder, where a test can find it again.
        return engine.getCurrentSample()->getInfo();
    }

    void chooseFromMenu (const juce::String& text)
    {
        // The items depend on the library and the loaded sample, so they are built anew before one
        // is chosen. Synchronous notification means that the choice has been acted on when this
        // returns.
        box.rebuildMenu();
        box.setText (text, juce::sendNotificationSync);
    }

    /** A click gives the box the keyboard focus and opens its menu, which the user closes again. */
    void clickBox()
    {
        mouse.click (box);
        ASSERT_TRUE (runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
        juce::PopupMenu::dismissAllActiveMenus();
        dispatchPendingMessages();
    }

    /** As the desktop hands on a key: to the component with the keyboard focus, and on up until one takes it. True
        when one did. */
    bool pressKey (int keyCode)
    {
        auto& peer = *window().getPeer();
        peer.handleKeyUpOrDown (true);
        const auto used = peer.handleKeyPress (juce::KeyPress (keyCode));
        peer.handleKeyUpOrDown (false);
        dispatchPendingMessages();
        return used;
    }

    /** Leaves the sampler as a preset does that names a sample which is not there. */
    void loadPresetWithoutItsSample (const std::function<void()>& loseSample)
    {
        // The state is taken while the sample is still there, so it names that sample. Restoring
        // it after the loss makes the sampler look for something it cannot find, and the
        // "relocate" button shows that it has noticed.
        const auto state = instrument.getState();
        loseSample();
        instrument.setState (state);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return find<juce::Button> ("relocate").isVisible(); }));
    }

    bool says (const juce::String& start)
    {
        return std::ranges::any_of (findChildren<juce::Label> (window()), [&] (auto* label)
                                    { return label->isVisible() && label->getText().startsWith (start); });
    }

    /** As a click does, but also while the dialog is still fading in. */
    void click (const juce::String& name)
    {
        // triggerClick posts its click as a message, so nothing happens until the messages are
        // delivered.
        find<juce::Button> (name).triggerClick();
        dispatchPendingMessages();
    }

    void openDialog()
    {
        mouse.click (find<OMB_SampleEditor>(), Position { 198.0f, 20.0f });
        ASSERT_TRUE (runMessageLoopUntil ([&] { return isDialogOpen(); }));
    }

    bool isDialogOpen() { return ! findChildren<OMB_SampleToFactoryDialog> (window()).empty(); }
    float valueOf (Id id) { return instrument.parameter (id).getValue(); }
    // Empty when nothing is loaded, so a comparison with a record's identifier fails instead of
    // touching a missing sample.
    juce::String loadedUuid() { return engine.isSampleLoaded() ? engine.getCurrentSample()->getInfo().uuid : ""; }

    const TemporaryFolder outside;
    OMB_LevelManagerInterface& engine = instrument.engine();
    OMB_SampleManager& samples = engine.getSampleManager();
    OMB_PersistentStore& store = *OMB_PersistentStore::getInstance();
    OMB_SampleComboBox& box = find<OMB_SampleComboBox>();
    OMB_WaveformView& view = find<OMB_WaveformView>();
    Mouse mouse { window() };
};

using Tuner = SampleEditor;
using SampleToFactoryDialog = SampleEditor;
} // namespace

TEST_F (SampleEditor, ADroppedFileIsImportedAndLoadedWithFreshPoints)
{
    // One audio file among those dragged is enough, and the case of its ending does not matter.
    EXPECT_TRUE (find<OMB_SampleEditor>().isInterestedInFileDrag ({ "/notes.txt", "/Kick.WAV" }));
    EXPECT_FALSE (find<OMB_SampleEditor>().isInterestedInFileDrag ({ "/notes.txt" }));

    // Leftovers from an earlier sample, which the import has to reset.
    instrument.setNormalised (Id::samplerStart, 0.3f);
    instrument.setNormalised (Id::samplerLoopOn, 1.0f);
    const auto record = dropTone();

    EXPECT_TRUE (libraryFile ("Samples/Imported/tone.wav").existsAsFile());
    // The stored path is relative to the Samples folder and starts with a slash.
    EXPECT_EQ (store.getSampleByUuid (record.uuid).local_path, "/Imported/tone.wav");
    EXPECT_EQ (box.getText(), "tone.wav");
    EXPECT_EQ (view.getSample(), engine.getCurrentSample().get());
    EXPECT_EQ (valueOf (Id::samplerStart), 0.0f);
    EXPECT_EQ (valueOf (Id::samplerLoopStart), 0.0f);
    EXPECT_EQ (valueOf (Id::samplerLoopOn), 0.0f);

    chooseFromMenu ("Clear current sample");
    EXPECT_FALSE (engine.isSampleLoaded());
    EXPECT_EQ (view.getSample(), nullptr);
    EXPECT_EQ (box.getText(), "(No Sample Loaded)");
}

TEST_F (SampleEditor, AFailedOrAbandonedImportChangesNothing)
{
    const auto record = dropTone();
    instrument.setNormalised (Id::samplerStart, 0.3f);

    // The ending promises audio, so the file is accepted as a drop and fails when it is read.
    ASSERT_TRUE ((outside / "broken.wav").replaceWithText ("no audio"));
    drop (outside / "broken.wav");
    chooseFromMenu ("Import samples");
    // Choosing the entry put its own text into the box, which has to return to the name of the
    // loaded sample.
    EXPECT_EQ (box.getText(), "tone.wav");

    const auto findChooser = []
    { return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()); };

    ASSERT_TRUE (runMessageLoopUntil ([&] { return findChooser() != nullptr; }));
    // Zero is the result of a cancelled dialog.
    findChooser()->exitModalState (0);
    dispatchPendingMessages();
    EXPECT_EQ (valueOf (Id::samplerStart), 0.3f) << "after a cancelled chooser";

    chooseFromMenu ("Import samples");
    // The editor goes away while the second chooser is open. Delivering messages afterwards lets a
    // late answer arrive, which must neither import anything nor reach the deleted editor.
    close();
    dispatchPendingMessages();

    EXPECT_EQ (loadedUuid(), record.uuid);
    EXPECT_EQ (samples.getNumSamples(), 1);
    EXPECT_EQ (valueOf (Id::samplerStart), 0.3f);
}

TEST_F (SampleEditor, TheArrowKeysStepPastFavouritesNamesakesAndMissingFiles)
{
    const auto first = dropTone ("a.wav"), missing = dropTone ("b.wav");
    auto namesake = dropTone ("c.wav");
    const auto last = dropTone ("d.wav");

    // Two samples now share the name "a.wav". Stepping by name would go back to the first;
    // stepping by identifier goes on. The namesake is also a favourite, which must not make the
    // keys visit it twice.
    namesake.name = first.name;
    ASSERT_TRUE (samples.updateSampleInfo (namesake));
    ASSERT_TRUE (store.setFavorite (namesake.uuid, true));
    ASSERT_TRUE (OMB_SampleManager::getSampleFile (missing).deleteFile());
    engine.loadSampleByUuid (first.uuid, OMB_LevelManagerInterface::storedRootNote, false);
    dispatchPendingMessages();
    clickBox();

    // From a.wav to b.wav, whose record exists but whose file is gone. Nothing is loaded, yet the
    // next press has to continue from here and not from the start.
    pressKey (juce::KeyPress::rightKey);
    EXPECT_TRUE (find<juce::Button> ("relocate").isVisible());

    pressKey (juce::KeyPress::rightKey);
    EXPECT_EQ (loadedUuid(), namesake.uuid);
    // Right loads silently, while Down, tested next, also plays the sample.
    EXPECT_EQ (measurePeak (instrument.render (2048).left), 0.0);

    pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (loadedUuid(), last.uuid);
    EXPECT_GT (measurePeak (instrument.render (2048).left), 0.1) << "Down previews the sample";

    // Entries are numbered from 1, so "2." stands for index 1. The number is needed because names
    // can repeat.
    chooseFromMenu ("2.  " + store.getRecentSamples().at (1).name);
    EXPECT_EQ (loadedUuid(), store.getRecentSamples().at (1).uuid);
    // Samples reached with the keys or the menu are recorded here. Those that were dropped, loaded
    // through the engine or missing are not.
    EXPECT_EQ (OutsideConnection().run ("select uuid from recent_samples"),
               juce::StringArray (namesake.uuid, last.uuid));
}

TEST_F (SampleEditor, AClickGivesTheBoxItsKeysAndTheComputerKeysStillReachTheInstrument)
{
    // In the application the window around the editor plays the computer keys.
    struct KeysAround : juce::KeyListener
    {
        // Counts the key and returns false, so the listener observes without using it up.
        bool keyPressed (const juce::KeyPress&, juce::Component*) override { return ++presses, false; }
        bool keyStateChanged (bool, juce::Component*) override { return ++changes, false; }
        int presses = 0, changes = 0;
    } around;

    editor->addKeyListener (&around);
    const auto first = dropTone ("a.wav"), second = dropTone ("b.wav");
    engine.loadSampleByUuid (first.uuid, OMB_LevelManagerInterface::storedRootNote, false);
    dispatchPendingMessages();

    // Without the focus the box must not react, even though a sample is loaded and another follows
    // it.
    EXPECT_FALSE (pressKey (juce::KeyPress::downKey)) << "before the click";
    EXPECT_EQ (loadedUuid(), first.uuid);

    clickBox();
    EXPECT_TRUE (box.hasKeyboardFocus (false));
    EXPECT_TRUE (pressKey (juce::KeyPress::downKey));
    EXPECT_EQ (loadedUuid(), second.uuid);
    EXPECT_TRUE (pressKey (juce::KeyPress::leftKey));
    EXPECT_EQ (loadedUuid(), first.uuid);
    // The box used up the arrow keys, so none travelled on to the editor.
    EXPECT_EQ (around.presses, 0);

    // The arrow keys have changed the key state too, so counting starts afresh for the note keys.
    around.changes = 0;

    for (const auto key : ComputerKeyboard::noteKeys)
        EXPECT_FALSE (pressKey (key)) << key;

    EXPECT_EQ (around.presses, std::ssize (ComputerKeyboard::noteKeys));
    // pressKey reports one change as the key goes down and one as it comes up, which makes two for
    // each note key.
    EXPECT_EQ (around.changes, 2 * std::ssize (ComputerKeyboard::noteKeys));
    EXPECT_EQ (loadedUuid(), first.uuid);

    EXPECT_TRUE (pressKey (juce::KeyPress::returnKey));
    EXPECT_TRUE (runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    juce::PopupMenu::dismissAllActiveMenus();
    // The listener is a local object and ends before the editor does, so it must be taken off
    // first.
    editor->removeKeyListener (&around);
}

TEST_F (SampleEditor, TheMenuOffersFavoritesOnceThereAreAnyAndClearingWhileASampleIsLoaded)
{
    // Tells a disabled entry ("off") from one that is not in the menu at all ("absent"). The
    // iterator looks at the top level and does not enter submenus.
    const auto stateOf = [&] (const juce::String& text) -> juce::String
    {
        box.rebuildMenu();

        for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu()); item.next();)
            if (item.getItem().text == text)
                return item.getItem().isEnabled ? "on" : "off";

        return "absent";
    };

    EXPECT_NE (stateOf ("Recent samples"), "absent");
    EXPECT_EQ (stateOf ("Favorites"), "off");
    EXPECT_EQ (stateOf ("Clear current sample"), "absent");
    EXPECT_EQ (stateOf ("Import samples"), "on");

    // dropTone also loads the sample, so this one line brings about both conditions: a favourite
    // and something to clear.
    ASSERT_TRUE (store.setFavorite (dropTone().uuid, true));
    EXPECT_EQ (stateOf ("Favorites"), "on");
    EXPECT_EQ (stateOf ("Clear current sample"), "on");
}

TEST_F (SampleEditor, RelocatingASampleThatTheLibraryNeverHeldLoadsThatFileAndNoOther)
{
    // A decoy with another pitch: a search that settled for whatever sample the library holds
    // would load 200 Hz instead of 100.
    dropTone ("other.wav", 200.0);
    const auto lost = dropTone();
    instrument.setNormalised (Id::samplerStart, 0.3f);
    loadPresetWithoutItsSample ([&] { samples.removeSample (lost, true); });

    // A file that does not exist must leave the sample missing and the button in place, so the
    // user can try again.
    view.relocateMissingSample (outside / "not there.wav");
    dispatchPendingMessages();
    EXPECT_FALSE (engine.isSampleLoaded());
    EXPECT_TRUE (find<juce::Button> ("relocate").isVisible());

    view.relocateMissingSample (outside / "tone.wav");
    // The file is taken in under the identifier that the preset names, so the preset finds its
    // sample again.
    EXPECT_EQ (loadedUuid(), lost.uuid);
    EXPECT_NEAR (engine.getSampleDetectedPitch(), 100.0f, 0.5f);
    EXPECT_FALSE (find<juce::Button> ("relocate").isVisible());
    // Relocating keeps the preset's points, whereas dropping a file resets them.
    EXPECT_FLOAT_EQ (valueOf (Id::samplerStart), 0.3f);
}

TEST_F (SampleEditor, ForgettingAMissingSampleRemovesItsRecord)
{
    const auto lost = dropTone();
    // Just the file is deleted. The record remains, which is why the box can still show the name.
    loadPresetWithoutItsSample ([&] { OMB_SampleManager::getSampleFile (lost).deleteFile(); });
    EXPECT_EQ (box.getText(), "tone.wav");

    mouse.click (find<juce::Button> ("forget"));
    dispatchPendingMessages();

    EXPECT_TRUE (store.getAllSamples().empty());
    EXPECT_FALSE (find<juce::Button> ("forget").isVisible());
    EXPECT_EQ (box.getText(), " (no sample loaded) ");
}

TEST_F (SampleEditor, ADraggedMarkSnapsToTheNextCrossingAndDoesNotZoom)
{
    dropTone();
    HostLog host (instrument.parameter (Id::samplerStart));

    // Pixel 96 lies at 0.2526.
    mouse.drag (view, { 94.0f, 30.0f }, Position { 2.0f, 4.0f });

    // 96 / 380 = 0.2526 lies between the crossings at 0.250 and 0.255, and the mark settles on the
    // latter.
    EXPECT_NEAR (valueOf (Id::samplerStart), 0.255f, crossingTolerance);
    EXPECT_EQ (host.take(), "begin value end");
    EXPECT_EQ (view.getRange(), WaveformRange::whole (1.0f));

    // The mark now stands at 0.255 * 380 = 96.9, so pixel 97 takes hold of it. Closing the editor
    // during the press still has to end the gesture, or the host would wait for its end.
    mouse.press (view, Position { 97.0f, 4.0f });
    close();
    EXPECT_EQ (host.take(), "begin end");
}

TEST_F (SampleEditor, ALoopKeepsItsLengthHoweverFastAndFarItIsDragged)
{
    dropTone();
    instrument.setNormalised (Id::samplerEnd, 0.9f);
    instrument.setNormalised (Id::samplerLoopOn, 1.0f);
    instrument.setNormalised (Id::samplerLoopStart, 0.1f);
    instrument.setNormalised (Id::samplerLoopEnd, 0.2f);

    // The loop covers pixels 38 to 76, and 57 is its middle, clear of both ends.
    mouse.press (view, Position { 57.0f, 15.0f });

    // 190 pixels are half the width, so the start goes from 0.1 to 0.6. The next move is stopped
    // at 0.8, where the loop's end meets the sample's end at 0.9, and the last one stops at 0.
    // Both ends have to be limited together, or the length of 0.1 would shrink.
    for (const auto& [pixels, loopStart] : { std::pair { 190.0f, 0.6f }, { 300.0f, 0.8f }, { -600.0f, 0.0f } })
    {
        mouse.moveBy ({ pixels, 0.0f });
        EXPECT_NEAR (valueOf (Id::samplerLoopStart), loopStart, 1.0e-5f);
        EXPECT_NEAR (valueOf (Id::samplerLoopEnd), loopStart + 0.1f, 1.0e-5f);
    }
}

TEST_F (SampleEditor, TheZoomOutlivesTheEditorButNotTheSample)
{
    dropTone();
    // A purely vertical drag in the middle of the waveform changes the zoom.
    mouse.drag (view, { 0.0f, 40.0f }, Position { 190.0f, 40.0f });
    const auto zoomed = view.getRange();
    EXPECT_NEAR (zoomed.zoom, 0.805f, 0.001f);

    close();
    editor = openEditor (instrument.processor);
    // The view is a new component, so the range must have been kept outside the old editor.
    EXPECT_EQ (find<OMB_WaveformView>().getRange(), zoomed);

    // A range chosen for one sample means nothing for the next, which starts with the whole
    // waveform.
    dropTone ("next.wav");
    EXPECT_EQ (find<OMB_WaveformView>().getRange(), WaveformRange::whole (1.0f));
}

TEST_F (SampleEditor, LoopingAndStretchingSwitchEachOtherOff)
{
    instrument.setNormalised (Id::samplerLoopOn, 1.0f);
    instrument.setNormalised (Id::samplerStretchLength, 1.0f);

    // Besides ending the loop, the click moves the stretch length from the 1.0 set above to 3/7.
    mouse.click (find<OMB_ImageParameterButton> ("stretch"));
    EXPECT_EQ (valueOf (Id::samplerLoopOn), 0.0f);
    EXPECT_FLOAT_EQ (valueOf (Id::samplerStretchLength), 3.0f / 7.0f);

    // The other direction, this time by way of the parameter as a host would set it. The button
    // has to follow although nobody clicked it.
    instrument.setNormalised (Id::samplerLoopOn, 1.0f);
    EXPECT_EQ (valueOf (Id::samplerStretchOn), 0.0f);
    EXPECT_FALSE (find<OMB_ImageParameterButton> ("stretch").getToggleState());
}

TEST_F (SampleEditor, TheSplitMovesByWholeCyclesAndReturnsOnADoubleClick)
{
    dropTone();
    instrument.setNormalised (Id::samplerStretchOn, 1.0f);

    // Finds where the split is drawn when it is shifted by the given number of cycles: the start
    // cycle's position in samples, divided by the sample rate, gives seconds, which the view turns
    // into a fraction of its width.
    const auto findSplit = [&] (int shift)
    {
        const auto& analysis = *engine.getCurrentSample()->getCycleAnalysis (shift);
        const auto seconds = analysis.cyclePositions[static_cast<size_t> (analysis.startCycle)] / analysis.sampleRate;
        return Position { static_cast<float> (view.timeToViewFraction (seconds) * view.getWidth()), 50.0f };
    };

    // A cycle is 3.8 pixels long.
    mouse.drag (view, { 38.0f, 0.0f }, findSplit (0));
    // 38 pixels are ten cycles of 3.8 pixels. The parameter rests at 0.5 and moves by 1/64 for
    // each cycle, which gives 0.65625.
    EXPECT_EQ (valueOf (Id::samplerStretchSplit), 0.5f + 10.0f / 64.0f);

    // A body twice as long leaves the attack a smaller share of the view.
    const auto unstretched = findSplit (10).x / 380.0f;
    instrument.setNormalised (Id::samplerStretchLength, 4.0f / 7.0f);
    // If the attack takes the share u, the rest takes 1 - u and doubles. The whole becomes u + 2
    // (1 - u) = 2 - u, so the attack's share is u / (2 - u); 0.2, for example, would become about
    // 0.11.
    EXPECT_NEAR (findSplit (10).x / 380.0f, unstretched / (2.0f - unstretched), 0.003f);

    mouse.doubleClick (view, findSplit (10));
    EXPECT_EQ (valueOf (Id::samplerStretchSplit), 0.5f);
}

TEST_F (SampleEditor, DrawsAndDragsSafelyWhileAnotherThreadReplacesTheSample)
{
    dropTone ("low.wav");
    instrument.setNormalised (Id::samplerStretchOn, 1.0f);
    // Each state names its own sample, so switching between the two replaces the sample every
    // time.
    const auto low = instrument.getState();
    const auto high = dropTone ("high.wav", 200.0);
    const auto highState = instrument.getState();

    TestThread host (
        [&]
        {
            // Ten changes in all, the last of which is the high tone; the final check depends on
            // that order.
            for (int round = 0; round < 5; ++round)
                for (const auto* state : { &low, &highState })
                    instrument.setState (*state);
        });

    // This thread keeps dragging, drawing and delivering messages while the other one replaces the
    // sample beneath the view.
    for (const Deadline deadline; ! host.isDone();)
    {
        ASSERT_FALSE (deadline.hasPassed()) << "The host's changes of state take too long";
        mouse.drag (view, { 20.0f, 0.0f }, Position { 5.0f, 5.0f });
        find<OMB_SampleEditor>().createComponentSnapshot (view.getBounds());
        dispatchPendingMessages();
    }

    host.join();
    // The last change may have announced itself just before the thread ended, so its message is
    // delivered before the view is asked for its sample.
    dispatchPendingMessages();
    EXPECT_EQ (view.getSample()->getInfo().uuid, high.uuid);
}

TEST_F (Tuner, ShowsTheDetectedNoteBesideTheRootNoteThatItSets)
{
    // Writes the chosen buttons plainly and the highlighted ones in brackets, in the order of the
    // buttons, notes first and octaves after them. "c#(a)(2)4" is therefore a root note of c#4
    // beside a detected a2.
    const auto describe = [&]
    {
        juce::String text;

        for (auto* button : findChildren<OMB_PitchSelectorButton> (window()))
            text << (button->getToggleState() ? button->getName() : "")
                 << (button->isHighlighted() ? "(" + button->getName() + ")" : "");

        return text;
    };

    dropTone ("a2.wav", 110.0);
    EXPECT_EQ (describe(), "a(a)2(2)");

    mouse.click (find<OMB_PitchSelectorButton> ("c#"));
    // Each click changes one half of the root note and keeps the other: c# in octave 2 is 12 * 3 +
    // 1 = 37, and moving to octave 4 adds 24 to make 61.
    EXPECT_EQ (engine.getSampleRootNote(), 37);
    mouse.click (find<OMB_PitchSelectorButton> ("4"));
    EXPECT_EQ (engine.getSampleRootNote(), 61);
    EXPECT_EQ (describe(), "c#(a)(2)4");

    // Note 120 is a c in octave 9, for which there is no button, so the last one, 6, stands for
    // it. The detected note does not change.
    engine.loadSampleByUuid (loadedUuid(), 120, false);
    EXPECT_EQ (describe(), "c(a)(2)6");

    engine.clearSampler (true);
    EXPECT_EQ (describe(), "");

    auto& octaves = find<OMB_OctaveSelectorComponent>();
    octaves.select (9);
    octaves.highlight (7);
    EXPECT_EQ (describe(), "6(6)") << "Octaves above the last button show on it";
}

TEST_F (SampleToFactoryDialog, SavingMovesTheFileIntoTheFolderOfItsNewTag)
{
    // The tag has to exist before the dialog opens for it to be on offer there.
    store.addTag ("Kicks");
    const auto uuid = dropTone().uuid;

    openDialog();
    find<DialogComboBox>().select ("Kicks");
    find<DialogTextField>().setText ("Thump");
    click ("Add To Factory");

    EXPECT_TRUE (says ("Your sample is now showing up as \"Thump\" under\nthe tag \"Kicks\""));
    // The new name goes into the record alone; the file moves to the tag's folder under its old
    // file name.
    EXPECT_EQ (store.getSampleByUuid (uuid).local_path, "/Kicks/tone.wav");
    EXPECT_TRUE (libraryFile ("Samples/Kicks/tone.wav").existsAsFile());
    EXPECT_FALSE (libraryFile ("Samples/Imported/tone.wav").exists());
    EXPECT_EQ (box.getText(), "Thump");
}

TEST_F (SampleToFactoryDialog, SaysSoAndKeepsEverythingWhenTheLibraryRefuses)
{
    store.addTag ("Kicks");
    const auto record = dropTone();
    // The refusal has to last after this temporary connection is gone, as the dialog writes later.
    OutsideConnection().refuseWrites();

    openDialog();
    find<DialogComboBox>().select ("Kicks");
    click ("Add To Factory");
    EXPECT_TRUE (says ("The sample could not be saved"));
    EXPECT_FALSE (says ("Success!"));

    click ("delete sample");
    EXPECT_TRUE (says ("The sample could not be deleted"));

    // The sample stays loaded, and record and file still agree on the old folder, so the file was
    // not moved ahead of a record that could not follow.
    EXPECT_EQ (loadedUuid(), record.uuid);
    EXPECT_EQ (store.getSampleByUuid (record.uuid).local_path, "/Imported/tone.wav");
    EXPECT_TRUE (libraryFile ("Samples/Imported/tone.wav").existsAsFile());
}

TEST_F (SampleToFactoryDialog, DeletesOnlyTheSampleThatItWasOpenedFor)
{
    // The tones are dropped in this order, so tone.wav is the loaded one and the dialog opens for
    // it.
    const auto other = dropTone ("other.wav"), edited = dropTone();
    openDialog();

    // Another sample takes its place while the dialog is open. Deleting must then do nothing at
    // all: neither remove the newly loaded sample nor the one the dialog was opened for.
    engine.loadSampleByUuid (other.uuid, OMB_LevelManagerInterface::storedRootNote, false);
    click ("delete sample");
    EXPECT_EQ (samples.getNumSamples(), 2);

    // With its own sample loaded again the same button works: record and file go, the sampler is
    // emptied and the dialog closes, while other.wav keeps its record.
    engine.loadSampleByUuid (edited.uuid, OMB_LevelManagerInterface::storedRootNote, false);
    click ("delete sample");
    EXPECT_EQ (OutsideConnection().run ("select uuid from samples"), juce::StringArray (other.uuid));
    EXPECT_FALSE (libraryFile ("Samples/Imported/tone.wav").exists());
    EXPECT_FALSE (engine.isSampleLoaded());
    EXPECT_FALSE (isDialogOpen());
}
