#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

enum class SqlType
{
    none = 0,
    integer = 1,
    text = 2,
    real = 3,
    boolean = 4,
    time = 5 ///< Seconds since 1970.
};

/** One column of a table. */
struct SqlFieldDef
{
    enum class Constraint
    {
        none,
        notNull,
        primaryKey
    };

    /** The column that every table starts with. */
    static constexpr SqlFieldDef key() noexcept { return { "_ID", SqlType::integer, Constraint::primaryKey }; }

    bool isKey() const noexcept { return constraint == Constraint::primaryKey; }
    const char* getTypeName() const noexcept;

    /** As CREATE TABLE takes it: "uuid TEXT NOT NULL". */
    juce::String getDefinition() const;

    const char* name;
    SqlType type;
    Constraint constraint = Constraint::none;
};

/** The columns of a table in their stored order, which is how the columns of a row are told apart. */
class SqlFieldSet
{
public:
    SqlFieldSet (std::initializer_list<SqlFieldDef> definitions) : fields (definitions) {}

    std::size_t size() const noexcept { return fields.size(); }
    const SqlFieldDef& operator[] (std::size_t index) const noexcept { return fields[index]; }

    std::optional<std::size_t> indexOf (std::string_view name) const noexcept;

    /** Null when there is no such column. */
    const SqlFieldDef* getByName (std::string_view name) const noexcept;

    /** What the function says of each column's index, with commas between. Empty answers are left out. */
    juce::String join (const std::function<juce::String (std::size_t)>& describe) const;

private:
    std::vector<SqlFieldDef> fields;
};
