#pragma once

#include "library/sql/SqlDatabase.h"
#include "library/sql/SqlRecord.h"

/** The outcome of one statement: its rows, or why it failed. The database and the field set must outlive it. */
class SqlRecordSet
{
public:
    SqlRecordSet (SqlDatabase& connection, const SqlFieldSet& fieldSet) : database (connection), fields (fieldSet) {}

    /** Replaces the last outcome. A statement that fails part of the way gives no rows. */
    bool query (const juce::String& statement);

    const std::vector<SqlRecord>& getRecords() const noexcept { return records; }
    const juce::String& getErrorText() const noexcept { return errorText; }

private:
    static int onRow (void* recordSet, int numColumns, char** columns, char** names);

    SqlDatabase& database;
    const SqlFieldSet& fields;
    std::vector<SqlRecord> records;
    juce::String errorText;
};

/** Reads and writes one table. Cheap to make; the database and the field set must outlive it. */
class SqlTable
{
public:
    SqlTable (SqlDatabase& connection, const juce::String& tableName, const SqlFieldSet& fieldSet)
        : database (connection), name (tableName), fields (fieldSet), lastRead (connection, fieldSet)
    {
    }

    /** The CREATE statement. */
    juce::String getDefinition() const;

    bool exists() const;

    /** Leaves a table that exists as it is. */
    bool create();

    /** These replace the records: with every row, and with what a statement selects. */
    bool open() { return query ("select * from " + name); }
    bool query (const juce::String& statement) { return lastRead.query (statement); }
    const std::vector<SqlRecord>& getRecords() const noexcept { return lastRead.getRecords(); }

    /** Null when no row has the value. Valid until the next read. */
    const SqlRecord* findFirst (const juce::String& field, const juce::String& value);

    SqlRecord createRecord() const { return SqlRecord (fields); }
    bool addRecord (const SqlRecord& record) { return run (record.toSqlInsert (name)); }

    /** False, too, when no row has the record's key. */
    bool updateRecord (const SqlRecord&);

    /** An empty condition deletes every row. */
    bool deleteWhere (const juce::String& condition);

private:
    bool run (const juce::String& statement) { return SqlRecordSet (database, fields).query (statement); }

    SqlDatabase& database;
    const juce::String name;
    const SqlFieldSet& fields;
    SqlRecordSet lastRead;
};
