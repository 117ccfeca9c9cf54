/*
 * Gives tests a connection of their own to the database file that the file manager names, to read
 * rows, change them or block writes with triggers. refuseWrites works through run, so a trigger
 * that cannot be made fails the test as well.
 */
#include "tests/support/Database.h"

#include "library/sql/SqlTable.h"

#include <gtest/gtest.h>

OutsideConnection::OutsideConnection()
{
    EXPECT_TRUE (database.open (OMB_FileManager::getInstance()->getDatabaseFile().getFullPathName()));
}

juce::StringArray OutsideConnection::run (const juce::String& statement)
{
    const SqlFieldSet fields { { "first", SqlType::text } };
    SqlRecordSet result (database, fields);
    EXPECT_TRUE (result.query (statement)) << result.getErrorText();

    juce::StringArray values;

    for (const auto& row : result.getRecords())
        values.add (row.getValue ("first")->asString());

    return values;
}

void OutsideConnection::refuseWrites (const juce::String& table)
{
    // SQLite takes one kind of change per trigger, so samples gets refuse_samples_insert and two
    // more. They belong to the database, not to this connection, and so bind other connections
    // too.
    for (const auto* change : { "insert", "update", "delete" })
        run ("create trigger refuse_" + table + "_" + change + " before " + change + " on " + table
             + " begin select raise (abort, 'refused'); end");
}

OMB_SampleInfo makeRecord (const juce::String& uuid, const juce::String& tag)
{
    OMB_SampleInfo record;
    record.uuid = record.name = uuid;
    record.primaryTag = tag;
    // For the uuid a1 and the tag Bass this gives /Bass/a1.wav.
    record.local_path = "/" + tag + "/" + uuid + ".wav";
    record.midiNote = "45";
    return record;
}
