/*
 * Runs the sample manager against a temporary library and checks three things together: the
 * records, the files on disk and the sound behind each uuid. Every tone has its own frequency
 * within a test where sources could be confused, so hear() tells whose audio a record ended up
 * with. Records that the manager would not write itself are put straight into the store by
 * install(). Further managers stand in for other instruments that share the same library.
 */
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleFiles.h"
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Database.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
// Fixture with a folder to import from and a manager on the library. Members are destroyed in
// reverse order, so the manager goes before the folder.
class SampleManager : public testing::Test
{
protected:
    // At 48 kHz, 0.3 s is 14400 samples, exactly what hear() reads; a shorter tone would be read
    // past its end.
    juce::File tone (const juce::String& path, double hertz) { return writeToneFile (outside / path, hertz, 0.3); }
    auto importFile (const juce::File& file) { return manager.importSampleFile (file.getFullPathName()); }

    /** Stores the record, and gives it a file unless the frequency is 0. */
    OMB_SampleInfo install (const OMB_SampleInfo& record, double hertz)
    {
        if (hertz > 0.0)
            writeToneFile (manager.getSampleFile (record), hertz, 0.3);

        EXPECT_TRUE (OMB_PersistentStore::getInstance()->insertSampleInfo (record));
        // The record went into the store behind the manager's back, so its list has to be read
        // again before an index or a count can be relied on.
        manager.refreshSampleList();
        return record;
    }

    /** The frequency of what the library holds for the uuid; 0 when it cannot be loaded. */
    int hear (const juce::String& uuid)
    {
        // This is more than a look: a uuid that cannot be loaded becomes the manager's missing
        // sample.
        const auto sample = manager.loadSampleByUuid (uuid);

        if (sample == nullptr)
            return 0;

        return juce::roundToInt (measureFrequency ({ sample->audio.getReadPointer (0), 14400 }, 48000.0));
    }

    /** Every file in and beside the library but the database, from the Samples folder. */
    static juce::String listFiles()
    {
        juce::StringArray paths;

        // Starts one level above the library, so a file that escaped from it is listed as well,
        // with a path that begins with "../".
        for (const auto& file : libraryFile().getParentDirectory().findChildFiles (juce::File::findFiles, true))
            if (file != libraryFile ("Brontal.db"))
                paths.add (file.getRelativePathFrom (libraryFile ("Samples")).replaceCharacter ('\\', '/'));

        // The order in which a directory is read is not fixed, and the tests compare the whole
        // string.
        paths.sort (false);
        return paths.joinIntoString (", ");
    }

    const TemporaryFolder outside;
    OMB_SampleManager manager;
};

OMB_SampleInfo withPath (OMB_SampleInfo record, const juce::String& path)
{
    record.local_path = path;
    return record;
}
} // namespace

TEST_F (SampleManager, ListIsOrderedByTagAndThenAsStored)
{
    // Upper case sorts before lower case, so the tags come as Bass, Imported, bass; b stays before
    // a because it was stored first. The itemId is the position in that list.
    for (const auto& [uuid, tag] : { std::pair { "c", "Imported" }, { "b", "Bass" }, { "d", "bass" }, { "a", "Bass" } })
        install (makeRecord (uuid, tag), 0.0);

    juce::String order;

    for (const auto& record : manager.getSamples())
        order << record.itemId << record.uuid;

    EXPECT_EQ (order, "0b1a2c3d");
    EXPECT_EQ (manager.indexOfUuid ("c"), 2);
    EXPECT_EQ (manager.indexOfUuid ("unknown"), std::nullopt);
    // An index past the end gives a placeholder record.
    EXPECT_EQ (manager.getSampleInfo (4).name, "not-set");
}

TEST_F (SampleManager, ImportOfEveryFormatIsCopiedTunedAndStored)
{
    for (const juce::String name : { "a.wav", "b.AIFF", "c.flac", "d.ogg" })
    {
        SCOPED_TRACE (name);
        // Clears what the previous round left in the queue, so that the log counts this import
        // alone.
        dispatchPendingMessages();
        const MessageLog log (manager, Delivery::asynchronous);
        const auto source = tone (name, 110.0);
        const auto imported = importFile (source);
        ASSERT_NE (imported, nullptr);

        dispatchPendingMessages();
        EXPECT_EQ (log.count (MessageType::sampleListChanged), 1);
        // The library gets the same bytes, not a new encoding.
        EXPECT_TRUE (source.hasIdenticalContentTo (libraryFile ("Samples/Imported/" + name)));

        // A new manager has to find the record in the database, as it saw nothing of the import.
        const auto loaded = OMB_SampleManager().loadSampleByUuid (imported->getInfo().uuid);
        ASSERT_NE (loaded, nullptr);
        EXPECT_EQ (loaded->getInfo().local_path, "/Imported/" + name);
        EXPECT_NEAR (loaded->getInfo().detectedPitch, 110.0, 0.5);
        // 110 Hz is two octaves below 440 Hz, so the note is 69 - 24 = 45. The root frequency is
        // held to a much tighter limit than the detected pitch.
        EXPECT_EQ (loaded->getRootNote(), 45);
        EXPECT_NEAR (loaded->getRootFrequency(), 110.0, 1.0e-4);
    }
}

TEST_F (SampleManager, Mp3IsDecoded)
{
    // Nothing here encodes MP3, but a header with zeros behind it is a valid frame of silence.
    const std::array<std::uint8_t, 417> frame { 0xff, 0xfb, 0x90, 0xc0 };
    juce::MemoryBlock contents;

    for (int i = 0; i < 20; ++i)
        contents.append (frame.data(), frame.size());

    ASSERT_TRUE ((outside / "a.mp3").replaceWithData (contents.getData(), contents.getSize()));
    const auto imported = importFile (outside / "a.mp3");

    ASSERT_NE (imported, nullptr);
    EXPECT_EQ (imported->sampleRate, 44100.0);
    // An MP3 frame holds 1152 samples, so 23040 are expected, give or take one frame.
    EXPECT_NEAR (imported->numSamples, 20 * 1152, 1152);
}

TEST_F (SampleManager, OnlyTheFirstPathOfAnImportBecomesCurrent)
{
    const auto good = tone ("good.wav", 110.0).getFullPathName();
    const auto folder = outside.get().getFullPathName(), gone = (outside / "gone.wav").getFullPathName();

    // The missing file yields a null entry and the folder yields none, hence two results for three
    // paths. The first path failed, so no sample becomes current, although a later one was
    // imported.
    const auto afterFailure = manager.importSampleFiles ({ gone, folder, good }, true);
    ASSERT_EQ (afterFailure.size(), 2u);
    EXPECT_TRUE (afterFailure[0] == nullptr && afterFailure[1] != nullptr);
    EXPECT_EQ (manager.createSampleXml(), nullptr);

    // Sets a view for the old state, to show that a new current sample discards it.
    manager.setViewState ({ 0.5f, 0.1f, 0.2f, true });
    const auto imported = manager.importSampleFiles ({ good, good }, true);
    EXPECT_EQ (manager.getCurrentSample(), imported.at (0));
    EXPECT_FALSE (manager.getViewState().stored);
}

TEST_F (SampleManager, ImportNeverTakesAnotherRecordsFile)
{
    // No file has this name, but a record claims it, so the second import has to skip to "kick
    // (3).wav".
    install (withPath (makeRecord ("lost"), "/Imported/kick (2).wav"), 0.0);
    const auto first = importFile (tone ("one/kick.wav", 110.0))->getInfo();
    const auto second = importFile (tone ("two/kick.wav", 220.0))->getInfo();
    // The same audio under the same name reuses the stored file, so two records now share
    // "kick.wav".
    const auto again = importFile (outside / "one/kick.wav")->getInfo();

    EXPECT_EQ (listFiles(), "Imported/kick (3).wav, Imported/kick.wav");
    EXPECT_EQ (hear (first.uuid), 110);
    EXPECT_EQ (hear (second.uuid), 220);

    // Removing the first record must leave "kick.wav", because the third still plays it; "kick
    // (3).wav" has no other user and goes.
    EXPECT_TRUE (manager.removeSample (first, true) && manager.removeSample (second, true));
    EXPECT_EQ (listFiles(), "Imported/kick.wav");
    EXPECT_EQ (hear (again.uuid), 110);
}

TEST_F (SampleManager, DamagedFileIsImportedWholeOrNotAtAll)
{
    for (const juce::String name : { "a.wav", "a.aiff", "a.flac", "a.ogg" })
    {
        juce::MemoryBlock whole;
        tone (name, 110.0).loadFileAsData (whole);

        for (const std::size_t length : { 1, 20, 44, 60, 200, 3000 })
        {
            // The length is part of the name, as in "20a.wav", so no cut meets the file of an
            // earlier one.
            const auto file = outside / (juce::String (length) + name);
            ASSERT_TRUE (file.replaceWithData (whole.getData(), length));
            const auto imported = importFile (file);

            // Up to 20 bytes nothing can be imported. Longer pieces may go either way, as long as
            // file and record agree.
            EXPECT_TRUE (length > 20 || imported == nullptr) << file.getFileName();
            EXPECT_EQ (libraryFile ("Samples/Imported/" + file.getFileName()).exists(), imported != nullptr);
        }
    }

    EXPECT_EQ (manager.getNumSamples(), libraryFile ("Samples/Imported").getNumberOfChildFiles (juce::File::findFiles));
}

TEST_F (SampleManager, FileThatClaimsThousandsOfChannelsIsRefused)
{
    juce::MemoryBlock contents;
    const auto file = tone ("a.wav", 110.0);
    file.loadFileAsData (contents);

    constexpr std::size_t highByteOfChannelCount = 11;
    // The count follows the four-byte id, the four-byte size and the two-byte format, low byte
    // first. With 0x12 in its high byte it is at least 0x1200 = 4608.
    contents[std::string_view (contents.begin(), contents.getSize()).find ("fmt ") + highByteOfChannelCount] = 0x12;
    ASSERT_TRUE (file.replaceWithData (contents.getData(), contents.getSize()));

    EXPECT_EQ (importFile (file), nullptr);
}

TEST_F (SampleManager, FailedCopyLeavesNoRecord)
{
    const auto lost = install (makeRecord ("lost", "Imported"), 0.0);
    // create() makes an ordinary file, which takes the place of the folder, so nothing can be
    // copied into it.
    ASSERT_TRUE (libraryFile ("Samples/Imported").deleteFile() && libraryFile ("Samples/Imported").create());

    EXPECT_EQ (importFile (tone ("a.wav", 110.0)), nullptr);
    EXPECT_FALSE (manager.relocateSample ("lost", outside / "a.wav"));
    EXPECT_EQ (OutsideConnection().run ("select local_path from samples"), juce::StringArray (lost.local_path));
}

TEST_F (SampleManager, DatabaseThatRefusesWritesChangesNoFile)
{
    const auto record = install (makeRecord ("kept"), 110.0);
    // Loaded while all still works, because refiling needs a sample in hand.
    const auto sample = manager.loadSampleByIndex (0);
    const auto source = tone ("new.wav", 220.0);
    OutsideConnection().refuseWrites();

    EXPECT_EQ (importFile (source), nullptr);
    EXPECT_FALSE (manager.relocateSample ("kept", source));
    EXPECT_FALSE (manager.refileSample (*sample, "Renamed", "Kicks"));
    // "new.wav" does lie in that folder, so the refused write is the only thing that can make this
    // fail.
    EXPECT_FALSE (manager.installPackSample (makeRecord ("new"), outside.get()));
    EXPECT_FALSE (manager.removeSample (record, true));

    // Copies made for the failed calls are gone, and the file of the failed refiling is in its old
    // place under its old name.
    EXPECT_EQ (listFiles(), "Bass/kept.wav");
    EXPECT_EQ (sample->getInfo().name, "kept");
    EXPECT_EQ (hear ("kept"), 110);
}

TEST_F (SampleManager, MissingSampleIsRememberedUntilItIsForgotten)
{
    install (makeRecord ("here"), 110.0);
    const auto lost = install (makeRecord ("lost"), 0.0);
    const auto current = manager.loadSampleByIndex (0);

    // There are two records, so index 2 names no uuid that could be remembered as missing.
    EXPECT_EQ (manager.loadSampleByIndex (2), nullptr);
    EXPECT_FALSE (manager.isSampleMissing());

    // A uuid without a record and a record without a file count alike, and the later one replaces
    // the earlier.
    for (const auto* uuid : { "unknown", "lost" })
    {
        EXPECT_EQ (manager.loadSampleByUuid (uuid), nullptr);
        EXPECT_TRUE (manager.isSampleMissing());
        EXPECT_EQ (manager.getMissingSampleUuid(), uuid);
    }

    EXPECT_TRUE (manager.removeSample (lost, true));
    EXPECT_FALSE (manager.isSampleMissing());
    EXPECT_EQ (manager.getCurrentSample(), current);
}

TEST_F (SampleManager, RelocationGivesTheUuidItsAudioBack)
{
    install (makeRecord ("taken"), 110.0);
    install (makeRecord ("lost"), 0.0);
    ASSERT_TRUE ((outside / "text.wav").replaceWithText ("no audio"));

    // The extension is not enough: the file must decode before the record is pointed at it.
    EXPECT_FALSE (manager.relocateSample ("lost", outside / "text.wav"));
    // The copy keeps the name of its source, which "taken" already uses in Bass, so it becomes
    // "taken (2).wav".
    EXPECT_TRUE (manager.relocateSample ("lost", tone ("taken.wav", 220.0)));
    // A uuid without a record gets a new one, filed under Imported.
    EXPECT_TRUE (manager.relocateSample ("unknown", tone ("found.wav", 330.0)));

    EXPECT_EQ (listFiles(), "Bass/taken (2).wav, Bass/taken.wav, Imported/found.wav");
    EXPECT_EQ (std::tuple (hear ("taken"), hear ("lost"), hear ("unknown")), std::tuple (110, 220, 330));
}

TEST_F (SampleManager, RefilingMovesTheFileAndEveryInstrumentFindsIt)
{
    // Occupies the name that the other sample would have after its move to Kicks.
    install (withPath (makeRecord ("other", "Kicks"), "/Kicks/mine.wav"), 220.0);
    install (makeRecord ("mine"), 110.0);

    OMB_SampleManager editing;
    const auto sample = editing.loadSampleByUuid ("mine");
    ASSERT_TRUE (editing.refileSample (*sample, "Boom", "Kicks"));
    // The tag stays the same this time, so only the name in the record changes and the file
    // remains "mine (2).wav".
    ASSERT_TRUE (editing.refileSample (*sample, "Big boom", "Kicks"));

    EXPECT_EQ (listFiles(), "Kicks/mine (2).wav, Kicks/mine.wav");
    // The fixture's manager took no part in the edit and must still find the moved file.
    EXPECT_EQ (std::tuple (hear ("mine"), hear ("other")), std::tuple (110, 220));
    EXPECT_EQ (manager.getNumSamples(), 2);
    EXPECT_EQ (manager.getSampleInfo (1).name, "Big boom");
    EXPECT_EQ (sample->getInfo().source, "DizuzIzorudud");
}

TEST_F (SampleManager, NoRecordReachesOutsideTheSamplesFolder)
{
    const auto precious = writeToneFile (libraryFile ("precious.wav"), 110.0, 0.3);
    tone ("precious.wav", 220.0);

    // Paths that name no file, name a folder, or climb out of Samples in one or two steps.
    for (const auto* path : { "", "/", "/Imported", "/../precious.wav", "/Imported/../../precious.wav" })
    {
        const auto record = withPath (makeRecord ("hostile"), path);
        EXPECT_FALSE (manager.installPackSample (record, outside.get())) << path;

        // Goes past the check that refused the record above, so that loading and removing have to
        // hold on their own.
        install (record, 0.0);
        EXPECT_EQ (hear ("hostile"), 0) << path;
        EXPECT_TRUE (manager.removeSample (record, true)) << path;
    }

    EXPECT_TRUE (libraryFile ("Samples/Imported").isDirectory());

    // Here the tag is what would lead out of the folder; the file is put under Imported instead.
    install (makeRecord ("climber", ".."), 0.0);
    EXPECT_TRUE (manager.relocateSample ("climber", outside / "precious.wav"));
    EXPECT_EQ (listFiles(), "../precious.wav, Imported/precious.wav");
    EXPECT_FALSE (precious.hasIdenticalContentTo (outside / "precious.wav"));
}

TEST_F (SampleManager, PackRenewsItsOwnSamplesAndReplacesNobodyElses)
{
    const auto mine = install (makeRecord ("mine"), 110.0);
    const auto lost = install (makeRecord ("lost"), 0.0);
    auto packed = makeRecord ("packed");
    packed.source = OMB_SampleInfo::packSource;

    // Over the two rounds, "mine" keeps its 110 Hz. "lost" has no file, so it takes 220 Hz and
    // from then on counts as present. "packed" carries the pack's source and is renewed, ending at
    // 330 Hz. "namesake" finds its path in use, gets "mine (2).wav" in the first round and keeps
    // it.
    for (const auto hertz : { 220.0, 330.0 })
    {
        for (const auto& record : { mine, lost, packed, withPath (makeRecord ("namesake"), mine.local_path) })
        {
            tone (manager.getSampleFile (record).getFileName(), hertz);
            EXPECT_TRUE (manager.installPackSample (record, outside.get())) << record.uuid;
        }
    }

    EXPECT_FALSE (manager.installPackSample (makeRecord ("absent"), outside.get()));
    EXPECT_EQ (listFiles(), "Bass/lost.wav, Bass/mine (2).wav, Bass/mine.wav, Bass/packed.wav");
    EXPECT_EQ (std::tuple (hear ("mine"), hear ("lost"), hear ("packed"), hear ("namesake")),
               std::tuple (110, 220, 330, 220));
    EXPECT_EQ (manager.getNumSamples(), 4);
}

TEST_F (SampleManager, RecordWithAnAbsolutePathIsMovedInAtStartUp)
{
    install (makeRecord ("kick"), 110.0);
    install (withPath (makeRecord ("old"), tone ("kick.wav", 220.0).getFullPathName()), 0.0);

    // Constructing a manager is what brings the file in. It is a copy, since the original is still
    // in its folder afterwards, and it avoids the name that "kick" holds.
    EXPECT_EQ (OMB_SampleManager().getSampleInfoByUuid ("old").local_path, "/Bass/kick (2).wav");
    EXPECT_EQ (std::tuple (hear ("kick"), hear ("old")), std::tuple (110, 220));
    EXPECT_TRUE ((outside / "kick.wav").exists());
}

TEST_F (SampleManager, ANameTakenWhileTheCopyIsWrittenIsLeftToItsFileAndTheImportTakesTheNext)
{
    // Another instance's import of a file of the same name lands between the check for a free name and the move.
    const auto others = libraryFile ("Samples/Imported/bass.wav");
    omb::setBeforePlacing (
        [&] (const juce::File& chosen)
        {
            // The rival takes just the first choice, so the second attempt, "bass (2).wav", goes
            // through.
            if (chosen == others)
                writeToneFile (others, 440.0, 0.3);
        });
    const auto sample = importFile (tone ("bass.wav", 110.0));
    // The hook refers to a local variable and would outlive it if it stayed set.
    omb::setBeforePlacing ({});

    ASSERT_NE (sample, nullptr);
    EXPECT_EQ (sample->getInfo().local_path, "/Imported/bass (2).wav");
    EXPECT_EQ (hear (sample->getInfo().uuid), 110);

    // The rival's file has no record, so it is loaded by its path.
    const auto theirs = manager.loadSampleFile (others);
    ASSERT_NE (theirs, nullptr);
    EXPECT_EQ (juce::roundToInt (measureFrequency ({ theirs->audio.getReadPointer (0), 14400 }, 48000.0)), 440);
    // Two files also means that no half-written copy was left behind.
    EXPECT_EQ (libraryFile ("Samples/Imported").getNumberOfChildFiles (juce::File::findFiles), 2);
}

TEST_F (SampleManager, InstrumentsImportingAtOnceEachGetAFile)
{
    std::array<OMB_SampleManager, 3> others;
    std::array<juce::String, 3> uuids;
    std::vector<std::unique_ptr<TestThread>> threads;

    // The capture writes the tone on this thread before the new one starts, so only the imports
    // run side by side. Each thread has its own manager and its own slot in uuids.
    for (int i = 0; i < 3; ++i)
        threads.push_back (std::make_unique<TestThread> (
            [&, i, file = tone (juce::String (i) + "/kick.wav", 100.0 * (i + 1))]
            { uuids[i] = others[i].importSampleFile (file.getFullPathName())->getInfo().uuid; }));

    // Destroying the threads is the only wait for the imports, so it has to come before uuids is
    // read.
    threads.clear();
    EXPECT_EQ (std::tuple (hear (uuids[0]), hear (uuids[1]), hear (uuids[2])), std::tuple (100, 200, 300));
}
