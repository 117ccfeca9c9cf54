/*
 * Holds a row as text cells and writes it out as insert and update statements. Cells line up with
 * the field set by index, and the column's type decides how a cell is written as SQL.
 */
#include "library/sql/SqlRecord.h"

#include <charconv>

namespace
{
double finiteOrZero (double value)
{
    return std::isfinite (value) ? value : 0.0;
}
} // namespace

juce::String toSqlString (const juce::String& text)
{
    // Doubling each quote keeps it inside the string: it's becomes 'it''s'.
    return "'" + text.replace ("'", "''") + "'";
}

juce::String SqlValue::asString() const
{
    if (type != SqlType::time)
        return text;

    // Negative times and those from this bound on give empty text.
    constexpr juce::int64 startOfYear3000 = 32503680000;
    const auto seconds = asInteger();
    return juce::isPositiveAndBelow (seconds, startOfYear3000)
               ? juce::Time (seconds * 1000).formatted ("%d-%m-%Y %H:%M, %a")
               : juce::String();
}

double SqlValue::asDouble() const
{
    return finiteOrZero (text.getDoubleValue());
}

juce::String SqlValue::toSql (SqlType fieldType) const
{
    // The type comes from the column because the setters leave the value's own type at none.
    if (null)
        return "null";

    return fieldType == SqlType::text ? toSqlString (text) : text;
}

SqlRecord::SqlRecord (const SqlFieldSet& fieldSet, std::span<char* const> columns) : SqlRecord (fieldSet)
{
    // A null pointer or a missing column leaves its cell null, which is distinct from empty text.
    for (std::size_t index = 0; index < std::min (columns.size(), values.size()); ++index)
        if (columns[index] != nullptr)
            values[index] = SqlValue (juce::String::fromUTF8 (columns[index]), fieldSet[index].type);
}

void SqlRecord::setString (std::string_view field, const juce::String& text)
{
    if (const auto index = fields->indexOf (field))
        values[*index] = SqlValue (text);
}

void SqlRecord::setInteger (std::string_view field, juce::int64 value)
{
    setString (field, juce::String (value));
}

void SqlRecord::setDouble (std::string_view field, double value)
{
    constexpr int decimals = 8;
    // Room for the largest double, with 309 digits before the point, a sign and the decimals. The
    // last char is kept out of the range given to to_chars, so the text stays zero-terminated.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * decimals> digits {};

    std::to_chars (digits.data(), &digits.back(), finiteOrZero (value), std::chars_format::fixed, decimals);
    setString (field, digits.data());
}

const SqlValue* SqlRecord::getValue (std::string_view field) const noexcept
{
    const auto index = fields->indexOf (field);
    return index ? &values[*index] : nullptr;
}

juce::String SqlRecord::toSqlInsert (const juce::String& table) const
{
    // Both lists run in field order. A null key is written as null, so SQLite picks the new row's
    // number.
    return "insert into " + table + " (" + fields->join ([this] (auto index) { return (*fields)[index].name; })
           + ") values (" + fields->join ([this] (auto index) { return valueToSql (index); }) + ")";
}

juce::String SqlRecord::toSqlUpdate (const juce::String& table) const
{
    const auto assignment = [this] (auto index)
    {
        const auto& field = (*fields)[index];
        // The key gives an empty piece, which join drops. Every other column is written, so a cell
        // left null overwrites the stored one.
        return field.isKey() ? juce::String() : field.name + ("=" + valueToSql (index));
    };

    const auto* key = getKeyValue();

    // Without a key value this reads "_ID = null", which is true for no row, so nothing is
    // updated.
    return "update " + table + " set " + fields->join (assignment) + " where " + SqlFieldDef::key().name + " = "
           + (key != nullptr ? *key : SqlValue()).toSql (SqlType::integer);
}
