/*
 * Checks the statements that records build, how the columns of a query land in fields, and what
 * writes and transactions report. Each test starts with an empty table in its own SQLite database
 * in memory, so no test sees the rows of another. Rows are counted after opening the table again,
 * not from records loaded earlier.
 */
#include "library/sql/SqlTable.h"

#include <gtest/gtest.h>

namespace
{
class Sql : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (database.open (":memory:") && table.create()); }

    bool add (const juce::String& name)
    {
        auto record = table.createRecord();
        record.setString ("name", name);
        return table.addRecord (record);
    }

    std::size_t countRows() { return table.open() ? table.getRecords().size() : 0; }

    const SqlFieldSet fields { SqlFieldDef::key(), { "name", SqlType::text }, { "pitch", SqlType::real } };
    SqlDatabase database;
    // Declared last, since it is built from the two members above.
    SqlTable table { database, "notes", fields };
};
} // namespace

TEST_F (Sql, NoValueChangesItsStatement)
{
    auto record = table.createRecord();
    record.setString ("name", "O'Brien");
    record.setString ("unknown", "ignored");
    record.setDouble ("pitch", 440.0);
    EXPECT_EQ (record.toSqlInsert ("notes"),
               "insert into notes (_ID, name, pitch) values (null, 'O''Brien', 440.00000000)");

    record.setInteger ("_ID", 7);

    for (const auto pitch : { std::nan (""), -std::numeric_limits<double>::infinity() })
    {
        record.setDouble ("pitch", pitch);
        EXPECT_EQ (record.toSqlUpdate ("notes"), "update notes set name='O''Brien', pitch=0.00000000 where _ID = 7");
    }

    record.setDouble ("pitch", -1.0e300);
    ASSERT_TRUE (table.addRecord (record));
    EXPECT_DOUBLE_EQ (table.findFirst ("name", "O'Brien")->getValue ("pitch")->asDouble(), -1.0e300);
    // Spliced in unescaped, this name would make the condition true for the row just added.
    EXPECT_EQ (table.findFirst ("name", "' or '' = '"), nullptr);
}

TEST_F (Sql, ColumnsAreMatchedByPosition)
{
    // Two columns for three fields: the pitch, which gets no column, reads as null.
    ASSERT_TRUE (table.query ("select 3, null"));
    EXPECT_EQ (table.getRecords().at (0).getKeyValue()->asInteger(), 3);
    EXPECT_TRUE (table.getRecords().at (0).getValue ("name")->isNull());
    EXPECT_TRUE (table.getRecords().at (0).getValue ("pitch")->isNull());

    // By alias the pitch would be 'a'; by position it is the third value, 1.5, and the fourth
    // column is dropped.
    ASSERT_TRUE (table.query ("select 3, 'a' as pitch, 1.5 as name, 'surplus'"));
    EXPECT_EQ (table.getRecords().at (0).getValue ("pitch")->asDouble(), 1.5);
}

TEST_F (Sql, WritesReportWhatHappened)
{
    ASSERT_TRUE (add ("a"));
    EXPECT_FALSE (table.updateRecord (table.createRecord()));

    // The insert itself succeeds; it is the false returned by the callback that undoes it.
    EXPECT_FALSE (database.runTransaction ([&] { return ! add ("b"); }));
    EXPECT_EQ (countRows(), 1u);

    EXPECT_TRUE (database.runTransaction ([&] { return add ("b"); }));
    EXPECT_EQ (countRows(), 2u);

    EXPECT_TRUE (table.deleteWhere ({}));
    EXPECT_EQ (countRows(), 0u);
}
