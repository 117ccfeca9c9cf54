/*
 * Builds the column parts of SQL statements and finds columns by exact, case-sensitive name, where
 * the first match wins.
 */
#include "library/sql/SqlField.h"

const char* SqlFieldDef::getTypeName() const noexcept
{
    switch (type)
    {
        case SqlType::integer:
        case SqlType::boolean:
        case SqlType::time: return "INTEGER";
        case SqlType::text: return "TEXT";
        case SqlType::real: return "REAL";
        case SqlType::none: break;
    }

    return "";
}

juce::String SqlFieldDef::getDefinition() const
{
    // With an empty type name the trim removes the space left at the end. The key becomes "_ID
    // INTEGER PRIMARY KEY", which SQLite numbers itself when a row is inserted with null there.
    const auto* suffix = isKey() ? " PRIMARY KEY" : constraint == Constraint::notNull ? " NOT NULL" : "";
    return (juce::String (name) + " " + getTypeName() + suffix).trim();
}

std::optional<std::size_t> SqlFieldSet::indexOf (std::string_view name) const noexcept
{
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (fields[index].name == name)
            return index;

    return {};
}

const SqlFieldDef* SqlFieldSet::getByName (std::string_view name) const noexcept
{
    const auto index = indexOf (name);
    return index ? &fields[*index] : nullptr;
}

juce::String SqlFieldSet::join (const std::function<juce::String (std::size_t)>& describe) const
{
    juce::StringArray pieces;

    for (std::size_t index = 0; index < fields.size(); ++index)
        pieces.add (describe (index));

    // Removed before joining, so a skipped column leaves no stray comma: "a", "" and "b" give "a,
    // b".
    pieces.removeEmptyStrings();
    return pieces.joinIntoString (", ");
}
