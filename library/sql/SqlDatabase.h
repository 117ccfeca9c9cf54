#pragma once

#include <juce_core/juce_core.h>

#include <functional>

struct sqlite3;

/** A connection to an SQLite file. One thread at a time may use it, and the tables made on it. */
class SqlDatabase
{
public:
    SqlDatabase() = default;
    ~SqlDatabase();

    /** Creates a missing file. Statements then wait briefly for a lock that another connection holds. */
    bool open (const juce::String& path);

    /** Keeps what the steps wrote only when they return true. */
    bool runTransaction (const std::function<bool()>& steps);

    /** Null unless the file is open. */
    sqlite3* getHandle() const noexcept { return handle; }

    /** Why the file could not be opened. */
    const juce::String& getErrorText() const noexcept { return errorText; }

private:
    void close();
    bool execute (const char* statement);

    sqlite3* handle = nullptr;
    juce::String errorText;

    JUCE_DECLARE_NON_COPYABLE (SqlDatabase)
};
