/*
 * Follows one sound through the whole program: a tone is dropped on the sampler, trimmed, saved in
 * a new bank, loaded again, starred, renamed, exported as a pack and imported into a second
 * library. The same check of the sound runs after the reload and after the import, so that a loss
 * on either way shows. The steps depend on their order, as each works with what the one before has
 * left on the screen or on disk.
 */
#include "library/presets/BankExportManager.h"
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/ui/browser/PresetBrowsing.h"
#include "ui/browser/samples/SampleEditor.h"
#include "ui/panels/sound/PanelButtons.h"

#include <gtest/gtest.h>

namespace
{
/** Somebody who makes a sound from a file of their own, and passes it on. */
struct SoundDesigner : PresetBrowsing
{
    void dropOnTheWaveform (const juce::File& file)
    {
        open (SoundTab::sampler);

        auto& sampleEditor = findChild<OMB_SampleEditor> (window());
        // The drop below goes straight to the component, so these checks stand in for what a real
        // drag would ask first: whether it can be reached and whether it takes the file.
        ASSERT_TRUE (sampleEditor.isShowing());
        ASSERT_TRUE (sampleEditor.isInterestedInFileDrag ({ file.getFullPathName() }));
        sampleEditor.filesDropped ({ file.getFullPathName() }, 0, 0);
        dispatchPendingMessages();
    }

    void dragPointsToTheMiddleHalf()
    {
        auto& overlay = findChild<OMB_SampleEditorOverlay> (window());
        const auto width = static_cast<float> (overlay.getWidth());

        // The points are grabbed one pixel inside either edge. On an overlay 400 wide, the start
        // goes from 1 to 101 and the end from 399 to 299.
        mouse.drag (overlay, { width / 4, 0 }, Mouse::Position (1, 3));
        mouse.drag (overlay, { -width / 4, 0 }, Mouse::Position (width - 1, 3));
    }

    void makeBank (const juce::String& bank)
    {
        open ("Preset Browser Button");
        open ("Add Bank Button");
        // Searched for inside the overlay, since the window may hold other text editors.
        findChild<juce::TextEditor> (findChild<OMB_NewBankOverlay> (window())).setText (bank);
        click ("save");
    }

    void saveInto (const juce::String& bank, const juce::String& name)
    {
        open ("Save");
        findChild<DialogComboBox> (window(), "bank combo").select (bank);
        saveAs (name);
    }

    void findAndLoadTheOnlyPresetOf (const juce::String& bank)
    {
        open ("Preset Browser Button");
        click (bank);
        // With a single entry, row (0) can be no other preset.
        ASSERT_EQ (getListedNames().size(), 1);

        mouse.click (row (0));
        finishLoading();
    }

    void starAndRenameIt (const juce::String& name)
    {
        mouse.click (findChild<OMB_PresetFavoriteButton> (row (0)));
        // The row is looked up again for each gesture, as the star may have made the list rebuild
        // its rows.
        mouse.rightClick (row (0));
        chooseMenuItem ("Rename...");
        finishRenaming (name);
    }
};

/** The sound is the dropped A1, played from a quarter to three quarters of its length. */
void expectTheDesignedSound (Instrument& instrument, const juce::File& dropped)
{
    const auto sample = instrument.engine().getCurrentSample();
    ASSERT_NE (sample, nullptr);

    // The uuid leads from the audio that is loaded to its record in the library.
    const auto record = instrument.processor.getSampleManager().getSampleInfoByUuid (sample->getInfo().uuid);
    // Note 33 is three octaves below the A of 440 Hz: 440 / 8 = 55 Hz.
    EXPECT_EQ (record.midiNote, "33");
    EXPECT_NEAR (record.detectedPitch, 55.0, 1.0);
    // The current library must hold its own copy. After the import this shows that the pack
    // brought the audio along, rather than a path to the first library.
    EXPECT_TRUE (OMB_SampleManager::getSampleFile (record).isAChildOf (libraryFile ("Samples")));
    EXPECT_TRUE (OMB_SampleManager::getSampleFile (record).hasIdenticalContentTo (dropped));

    // A point snaps to the next zero crossing, of which there are 110.
    EXPECT_NEAR (instrument.parameter (ParameterId::samplerStart).getValue(), 0.25f, 0.02f);
    // Crossings lie about 1 / 110 = 0.009 of the length apart, so the tolerance covers the snap
    // and the pixel by which the grab was off.
    EXPECT_NEAR (instrument.parameter (ParameterId::samplerEnd).getValue(), 0.75f, 0.02f);
}
} // namespace

TEST (Journey, ADroppedFileBecomesAStarredPresetInAPackThatAnotherLibraryPlays)
{
    const TemporaryFolder desktop;
    const auto dropped = writeToneFile (desktop / "Low A.wav", 55.0);
    const auto pack = desktop / "Mine.brontpack";
    installFactoryLibrary();

    {
        // The scope ends this user's processor and editor before the second library is made, as no
        // processor may be alive then.
        SoundDesigner user;
        user.dropOnTheWaveform (dropped);
        user.dragPointsToTheMiddleHalf();
        user.makeBank ("Mine");
        user.saveInto ("Mine", "Draft");
        ASSERT_TRUE (libraryFile ("Patches/Mine/Draft.veld").existsAsFile());

        // Resets the points, so that those checked next must come from the saved preset and not
        // from the drag.
        user.click ("New");
        ASSERT_EQ (user.instrument.parameter (ParameterId::samplerStart).getValue(), 0.0f);

        user.findAndLoadTheOnlyPresetOf ("Mine");
        expectTheDesignedSound (user.instrument, dropped);

        user.starAndRenameIt ("Keeper");
        EXPECT_EQ (user.getListedNames(), juce::StringArray ("Keeper"));
        EXPECT_EQ (user.presets().getCurrentPreset().name, "Keeper");

        // What "Export Pack" does once the system's file chooser has closed.
        ASSERT_EQ (user.editor->getBankExportManager().exportPack (omb::getBankFolder ("Mine"), pack),
                   PackResult::exported);
    }

    // Read from the file, which shows that the name and the star reached the disk and not just the
    // editor.
    const OMB_Preset saved (libraryFile ("Patches/Mine/Keeper.veld"));
    EXPECT_EQ (saved.name, "Keeper");
    EXPECT_TRUE (saved.favourite);
    EXPECT_FALSE (libraryFile ("Patches/Mine/Draft.veld").exists());
    EXPECT_TRUE (libraryFile ("Samples/Imported/Low A.wav").hasIdenticalContentTo (dropped));

    // From here on libraryFile leads into the second library. The pack lies outside both, and
    // saved was read beforehand.
    const TemporaryLibrary anotherInstallation;
    installFactoryLibrary();

    OpenEditor other;
    juce::String bank;
    ASSERT_EQ (other.editor->getBankExportManager().importPack (pack, bank), PackResult::imported);

    auto& presets = other.editor->getPresetManager();
    // The path uses the bank name that the import reported, not the one that was exported.
    presets.loadPreset (OMB_Preset (libraryFile ("Patches/" + bank + "/Keeper.veld")));
    EXPECT_EQ (presets.getCurrentPreset().uuid, saved.uuid);
    expectTheDesignedSound (other.instrument, dropped);
}
