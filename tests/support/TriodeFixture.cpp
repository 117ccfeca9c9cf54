/*
 * Solves the tables into a folder that lasts as long as the process, and copies them into the
 * current library on each call.
 */
#include "tests/support/TriodeFixture.h"

#include "tests/support/TemporaryLibrary.h"
#include "tools/TriodeTables.h"

#include <gtest/gtest.h>

void installTriodeTables()
{
    // Solved once for the process.
    static const TemporaryFolder solved;
    static const auto written = writeTriodeTables (solved.get());

    ASSERT_TRUE (written && solved.get().copyDirectoryTo (libraryFile ("Models")));
}
