/*
 * Turns table operations into SQL text and runs it through sqlite3_exec, which hands each row to
 * onRow. Reads made through the table's query replace its kept records, while writes and the
 * existence check use a result of their own, so records from an earlier read stay in place.
 */
#include "library/sql/SqlTable.h"

#include <sqlite3.h>

bool SqlRecordSet::query (const juce::String& statement)
{
    records.clear();
    errorText.clear();

    auto* handle = database.getHandle();

    if (handle != nullptr && sqlite3_exec (handle, statement.toRawUTF8(), onRow, this, nullptr) == SQLITE_OK)
        return true;

    records.clear();
    errorText = handle != nullptr ? juce::String::fromUTF8 (sqlite3_errmsg (handle)) : database.getErrorText();
    return false;
}

int SqlRecordSet::onRow (void* recordSet, int numColumns, char** columns, char**)
{
    auto& self = *static_cast<SqlRecordSet*> (recordSet);
    self.records.emplace_back (self.fields, std::span (columns, static_cast<std::size_t> (numColumns)));
    return SQLITE_OK;
}

juce::String SqlTable::getDefinition() const
{
    return "CREATE TABLE " + name + " (" + fields.join ([this] (auto index) { return fields[index].getDefinition(); })
           + ")";
}

bool SqlTable::exists() const
{
    const SqlFieldSet countField { { "count", SqlType::integer } };
    SqlRecordSet result (database, countField);

    // A count gives one row even when nothing matches, so front() is valid once the query has
    // succeeded.
    return result.query ("select count(*) from sqlite_master where type = 'table' and name = " + toSqlString (name))
           && result.getRecords().front().getValue ("count")->asInteger() > 0;
}

bool SqlTable::create()
{
    return exists() || run (getDefinition());
}

const SqlRecord* SqlTable::findFirst (const juce::String& field, const juce::String& value)
{
    query ("select * from " + name + " where " + field + " = " + toSqlString (value));
    return getRecords().empty() ? nullptr : &getRecords().front();
}

bool SqlTable::updateRecord (const SqlRecord& record)
{
    // sqlite3_changes reports on the connection's last write, so no other statement may come in
    // between. A failed run, as with a null handle, never gets that far.
    return run (record.toSqlUpdate (name)) && sqlite3_changes (database.getHandle()) > 0;
}

bool SqlTable::deleteWhere (const juce::String& condition)
{
    return run ("delete from " + name + (condition.isEmpty() ? "" : " where ") + condition);
}
