/*
 * Writes and reads through the one store instance, and uses a second connection with plain SQL to
 * prepare the database, lock it or see what it really holds. The tests count on a database of
 * their own, since the expected lists contain just what the test put there. Whatever has to be in
 * the file when the store opens it is written before the first call of store().
 */
#include "library/samples/PersistentStore.h"
#include "library/samples/Sample.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Database.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
// Fetches the instance on each call, so that nothing after closeServices() goes through a
// reference taken before it.
OMB_PersistentStore& store()
{
    return *OMB_PersistentStore::getInstance();
}

// The audio is only a carrier for the record: recent samples report the record's note 45, not the
// 60 given here.
std::shared_ptr<OMB_Sample> sampleWith (const OMB_SampleInfo& record)
{
    auto sample = makeSample ({ Signal (16) }, 60);
    sample->setInfo (record);
    return sample;
}
} // namespace

TEST (PersistentStore, NewDatabaseGetsItsTablesAndTheImportedTag)
{
    EXPECT_EQ (store().getTags(), juce::StringArray ("Imported"));

    // SQLite keeps the text of each statement, so this pins column order and spacing too, and an
    // added index would show up as another row.
    EXPECT_EQ (OutsideConnection().run ("select sql from sqlite_master order by name"),
               juce::StringArray (
                   "CREATE TABLE favorite_samples (_ID INTEGER PRIMARY KEY, uuid TEXT NOT NULL)",
                   "CREATE TABLE recent_samples (_ID INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL, "
                   "primaryTag TEXT, midiNote TEXT, lastUsed INTEGER NOT NULL)",
                   "CREATE TABLE samples (_ID INTEGER PRIMARY KEY, local_path TEXT NOT NULL, hash TEXT NOT NULL, "
                   "uuid TEXT, midiNote TEXT, bpm TEXT, name TEXT, tags TEXT, type TEXT, detectedPitch REAL, "
                   "primaryTag TEXT, source TEXT)",
                   "CREATE TABLE tags (_ID INTEGER PRIMARY KEY, name TEXT NOT NULL)"));
}

TEST (PersistentStore, ExistingTagsStayAndNewOnesAreToldApartByCase)
{
    // Because the table is already there, the store does not add the "Imported" tag to it.
    OutsideConnection().run ("create table tags (_ID integer primary key, name text); "
                             "insert into tags values (1, 'bass')");

    EXPECT_FALSE (store().addTagIfMissing ("bass"));
    EXPECT_TRUE (store().addTagIfMissing ("Bass"));
    EXPECT_EQ (store().getTags(), juce::StringArray ("bass", "Bass"));
}

TEST (PersistentStore, RecordSurvivesARestartAndIsChangedByItsExactUuid)
{
    auto record = makeRecord ("it's");
    // The quote and the SQL behind it must come back as plain text, as must the apostrophe in the
    // uuid.
    record.name = juce::String::fromUTF8 ("B\xc3\xa4ss'); drop table samples; --");
    record.hash = "hash";
    record.tags = "tags";
    record.type = "type";
    record.detectedPitch = 55.125;
    ASSERT_TRUE (store().insertSampleInfo (makeRecord ("other")) && store().insertSampleInfo (record));

    // Makes the next read come from the file and not from anything the store kept in memory.
    TemporaryLibrary::closeServices();
    EXPECT_EQ (store().getSampleByUuid ("it's").toPropertySet().getAllProperties(),
               record.toPropertySet().getAllProperties());

    record.midiNote = "33";
    EXPECT_TRUE (store().updateSampleInfo (record));
    EXPECT_FALSE (store().updateSampleInfo (makeRecord ("unknown")));
    EXPECT_FALSE (store().updateSample (*sampleWith (record))) << "it has no id";

    // Records read back from the database carry the id that updateSample() needs;
    // updateSampleInfo() above went by uuid.
    record = store().getAllSamples().at (1);
    EXPECT_EQ (record.midiNote, "33");
    record.midiNote = "21";
    EXPECT_TRUE (store().updateSample (*sampleWith (record)));
    EXPECT_EQ (OutsideConnection().run ("select midiNote from samples"), juce::StringArray ("45", "21"));

    EXPECT_TRUE (store().deleteSample (record));
    EXPECT_EQ (OutsideConnection().run ("select uuid from samples"), juce::StringArray ("other"));
}

TEST (PersistentStore, RecentSamplesAreTheLastTenUsesEachOnceLatestFirst)
{
    // The last ten of these eleven uses leave out x. It would still be listed if the limit counted
    // different samples instead of uses.
    for (const auto letter : std::string_view ("xabababacba"))
        ASSERT_TRUE (store().addRecentSample (*sampleWith (makeRecord (juce::String::charToString (letter)))));

    juce::String order;

    for (const auto& record : store().getRecentSamples())
        order << record.uuid << record.midiNote << " ";

    EXPECT_EQ (order, "a45 b45 c45 ");
}

TEST (PersistentStore, SampleIsAFavouriteAtMostOnce)
{
    EXPECT_TRUE (store().setFavorite ("{1a-B_2}", true));
    // The quote and the space are dropped, which leaves the uuid that is already stored. " . " has
    // nothing left and is refused.
    EXPECT_TRUE (store().setFavorite ("{1a-B_2}' ", true));
    EXPECT_TRUE (store().setFavorite ("never", false));
    EXPECT_FALSE (store().setFavorite (" . ", true));
    EXPECT_EQ (store().getFavoriteUuids(), juce::StringArray ("{1a-B_2}"));

    EXPECT_TRUE (store().setFavorite ("{1a-B_2}", false));
    EXPECT_TRUE (store().getFavoriteUuids().isEmpty());
}

TEST (PersistentStore, DamagedDatabaseFailsPlainlyAndIsLeftAlone)
{
    const auto file = OMB_FileManager::getInstance()->getDatabaseFile();
    const auto damage = juce::String::repeatedString ("not a database ", 100);
    ASSERT_TRUE (file.replaceWithText (damage));

    EXPECT_TRUE (store().getAllSamples().empty());
    EXPECT_FALSE (store().insertSampleInfo (makeRecord ("a")));
    EXPECT_FALSE (store().addTag ("Bass"));
    // With a sound database, removing a favourite that is not there succeeds, so the failure here
    // comes from the file alone.
    EXPECT_FALSE (store().setFavorite ("a", false));
    EXPECT_FALSE (store().addRecentSample (*sampleWith (makeRecord ("a"))));
    EXPECT_EQ (file.loadFileAsString(), damage);
}

TEST (PersistentStore, WriteWaitsForAnotherProgramsLock)
{
    // Opens the database before the lock is taken, so that the insert is the call that has to
    // wait.
    store();
    OutsideConnection other;
    other.run ("begin exclusive");

    // The lock must be released from another thread, as this one is held up inside the insert.
    // Being declared after the connection, the thread object is destroyed before it.
    const TestThread release (
        [&]
        {
            juce::Thread::sleep (30);
            other.run ("commit");
        });

    EXPECT_TRUE (store().insertSampleInfo (makeRecord ("a")));
}
