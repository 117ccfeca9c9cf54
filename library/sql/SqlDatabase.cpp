#include "library/sql/SqlDatabase.h"

#include <sqlite3.h>

SqlDatabase::~SqlDatabase()
{
    close();
}

bool SqlDatabase::open (const juce::String& path)
{
    // Another program's write takes some milliseconds. Waiting much longer would freeze the editor.
    constexpr int lockWaitMilliseconds = 1000;

    close();

    if (sqlite3_open_v2 (path.toRawUTF8(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        errorText = juce::String::fromUTF8 (sqlite3_errmsg (handle));
        close();
        return false;
    }

    errorText.clear();
    sqlite3_busy_timeout (handle, lockWaitMilliseconds);
    return true;
}

bool SqlDatabase::runTransaction (const std::function<bool()>& steps)
{
    // Only a write lock that is asked for at the start is waited for.
    if (! execute ("BEGIN IMMEDIATE"))
        return false;

    if (steps() && execute ("COMMIT"))
        return true;

    execute ("ROLLBACK");
    return false;
}

void SqlDatabase::close()
{
    sqlite3_close (std::exchange (handle, nullptr));
}

bool SqlDatabase::execute (const char* statement)
{
    return handle != nullptr && sqlite3_exec (handle, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}
