#pragma once

#include "library/sql/SqlField.h"

#include <span>

/** The text as an SQL string. Nothing in it can change the statement around it. */
juce::String toSqlString (const juce::String&);

/** One cell, held as text whatever its type. Null reads as empty text or 0. */
class SqlValue
{
public:
    SqlValue() = default;
    explicit SqlValue (const juce::String& contents, SqlType fieldType = SqlType::none)
        : text (contents), null (false), type (fieldType)
    {
    }

    bool isNull() const noexcept { return null; }

    /** A time is given as the local date and time. */
    juce::String asString() const;
    juce::int64 asInteger() const { return text.getLargeIntValue(); }

    /** Always finite. */
    double asDouble() const;

    juce::String toSql (SqlType fieldType) const;

private:
    juce::String text;
    bool null = true;
    SqlType type = SqlType::none;
};

/** One row: a value for each column of a field set, which must outlive it. */
class SqlRecord
{
public:
    /** Every value starts as null. */
    explicit SqlRecord (const SqlFieldSet& fieldSet) : fields (&fieldSet), values (fieldSet.size()) {}

    /** From a row as SQLite gives it. Columns are matched by position; surplus ones are dropped. */
    SqlRecord (const SqlFieldSet&, std::span<char* const> columns);

    /** A name that the field set lacks is ignored. */
    void setString (std::string_view field, const juce::String&);
    void setInteger (std::string_view field, juce::int64);

    /** With eight decimals, whatever the locale. What is not finite is written as 0. */
    void setDouble (std::string_view field, double);

    /** Null when the field set has no such name, or no key. */
    const SqlValue* getValue (std::string_view field) const noexcept;
    const SqlValue* getKeyValue() const noexcept { return getValue (SqlFieldDef::key().name); }

    juce::String toSqlInsert (const juce::String& table) const;
    juce::String toSqlUpdate (const juce::String& table) const;

private:
    juce::String valueToSql (std::size_t index) const { return values[index].toSql ((*fields)[index].type); }

    const SqlFieldSet* fields;
    std::vector<SqlValue> values;
};
