/*
 * Checks the factory library as a user would meet it: its files come out the same each time, its
 * samples and presets are in tune and evenly loud, and installing it again repairs it without
 * undoing the user's changes. Pitch and level are measured from the audio itself, so a wrong root
 * note or gain in the records cannot hide.
 */
#include "core/common/Notes.h"
#include "library/presets/Bank.h"
#include "library/presets/PresetManager.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/Instrument.h"
#include "tests/support/TemporaryLibrary.h"
#include "tools/InstalledLibrary.h"

#include <gtest/gtest.h>

namespace
{
/** The level of the loudest quarter of a second, in decibels. */
double measureLoudness (SignalView signal, double sampleRate)
{
    // At 48000 Hz the window is 12000 samples long and moves on by 1500, so a loud moment is not
    // split between two windows. A signal shorter than one window gives minus infinity.
    const auto window = static_cast<int> (sampleRate / 4);
    double loudest = 0.0;

    for (int start = 0; start + window <= std::ssize (signal); start += window / 8)
        loudest = std::max (loudest, measureRms (slice (signal, start, start + window)));

    return toDecibels (loudest);
}
} // namespace

TEST (InstalledLibrary, IsTheSameEveryTime)
{
    ASSERT_TRUE (generateLibrary());
    TemporaryLibrary::closeServices();
    const auto files = getGeneratedLibrary().findChildFiles (juce::File::findFiles, true);
    // Without this, an empty folder would pass the loop below with nothing compared.
    EXPECT_GT (files.size(), 24);

    for (const auto& file : files)
        EXPECT_TRUE (file.hasIdenticalContentTo (libraryFile (file.getRelativePathFrom (getGeneratedLibrary()))))
            << file.getFileName();

    EXPECT_EQ (omb::loadBankImage (omb::getBankImageFile ("Factory")).getBounds(), juce::Rectangle (80, 80));
}

TEST (InstalledLibrary, EverySampleSettlesOnItsRootNote)
{
    installFactoryLibrary();
    OMB_SampleManager samples;
    ASSERT_GE (samples.getNumSamples(), 12);

    for (int index = 0; index < samples.getNumSamples(); ++index)
    {
        const auto sample = samples.loadSampleByIndex (index);
        ASSERT_NE (sample, nullptr);
        // This views the sample's own buffer, so the sample has to stay alive while it is
        // measured.
        const SignalView audio (sample->audio.getReadPointer (0), static_cast<size_t> (sample->numSamples));
        // Leaves out the attack and the tail: of 48000 samples, 16000 to 38400 are measured.
        const auto hertz =
            measureFrequency (slice (audio, sample->numSamples / 3, sample->numSamples * 4 / 5), sample->sampleRate);

        // The tolerance is 0.03 of a semitone, or 3 cents.
        EXPECT_NEAR (frequencyToMidiNote (static_cast<float> (hertz)), sample->getInfo().midiNote.getIntValue(), 0.03)
            << sample->getInfo().name;
        EXPECT_TRUE (OMB_PersistentStore::getInstance()->getTags().contains (sample->getInfo().primaryTag));
    }
}

TEST (InstalledLibrary, EveryPresetIsAsLoudAsTheOthersInTuneAndUnclippedOnTheStartingOctave)
{
    installFactoryLibrary();
    Instrument instrument;
    auto& presets = instrument.processor.getPresetManager();
    const auto sampleRate = instrument.sampleRate;
    ASSERT_GE (presets.getNumFilteredPresets(), 12);

    for (const auto* entry : presets.getFilteredPresets())
    {
        // The bottom, the fifth and the top of one octave.
        for (const auto note : { 24, 31, 35 })
        {
            SCOPED_TRACE (entry->name + " on note " + juce::String (note));
            presets.loadPreset (*entry);
            const auto sound = instrument.play (note, 0.45, 0.05);

            EXPECT_NEAR (measureLoudness (sound.left, sampleRate), -12.0, 2.0);
            EXPECT_LT (std::max (measurePeak (sound.left), measurePeak (sound.right)), 0.9);

            // The first eighth of a second is left out, so that the onset does not weigh on the
            // pitch.
            const auto body = slice (sound.left, static_cast<int> (sampleRate / 8));
            // A pure sine has an amplitude of 1.41 times its RMS. At 0.6 times, the fundamental
            // still holds about 18 percent of the energy, which a note at another pitch would not
            // reach.
            EXPECT_GT (measureAmplitude (body, midiNoteToFrequency (note), sampleRate), 0.6 * measureRms (body));
        }
    }
}

TEST (InstalledLibrary, InstallingAgainAddsWhatIsMissingAndKeepsWhatTheUserChanged)
{
    // Put there before the first installation, which must already leave it alone.
    const auto userSample = libraryFile ("Samples/Kicks/Tight Kick.wav");
    ASSERT_TRUE (userSample.create() && userSample.replaceWithText ("the user's"));
    installFactoryLibrary();

    auto& store = *OMB_PersistentStore::getInstance();
    const auto records = store.getAllSamples();
    const auto presetFiles = OMB_FileManager::getInstance()->findPresetFiles();
    auto retuned = records[0];
    retuned.midiNote = "60";

    // The record is changed but its file deleted: the second installation has to bring back the
    // file and keep the new note.
    ASSERT_TRUE (store.updateSampleInfo (retuned) && OMB_SampleManager::getSampleFile (retuned).deleteFile());
    ASSERT_TRUE (store.deleteSample (records[1]));
    ASSERT_TRUE (presetFiles[0].replaceWithText ("saved over") && presetFiles[1].deleteFile());
    // A renamed preset must not come back under its old name, whereas the deleted one must.
    ASSERT_TRUE (presetFiles[2].moveFileTo (presetFiles[2].getSiblingFile ("Renamed.veld")));
    installFactoryLibrary();

    EXPECT_EQ (userSample.loadFileAsString(), "the user's");
    EXPECT_EQ (presetFiles[0].loadFileAsString(), "saved over");
    EXPECT_TRUE (presetFiles[1].exists());
    EXPECT_FALSE (presetFiles[2].exists());
    // Read back from the store, since retuned is only the test's own copy.
    EXPECT_EQ (store.getSampleByUuid (retuned.uuid).midiNote, "60");
    // The same number means that the deleted record is back and none was added twice.
    EXPECT_EQ (store.getAllSamples().size(), records.size());

    // The user's file has 10 bytes, so this also shows that no record plays it in place of a
    // factory sample.
    for (const auto& record : store.getAllSamples())
        EXPECT_GT (OMB_SampleManager::getSampleFile (record).getSize(), 10000) << record.name;
}

TEST (InstalledLibrary, InstallingFromAFolderThatHoldsNoLibraryFails)
{
    // The temporary folder lives until the call has returned, so it exists but is empty.
    EXPECT_FALSE (installLibrary (TemporaryFolder().get()));
    EXPECT_TRUE (OMB_PersistentStore::getInstance()->getAllSamples().empty());
}
