/*
 * Finds the generated library in the folder Library beside the test program's own folder, and
 * installs it for a test.
 */
#include "tests/support/FactoryLibrary.h"

#include "tools/InstalledLibrary.h"

#include <gtest/gtest.h>

juce::File getGeneratedLibrary()
{
    const auto testsFolder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    return testsFolder.getSiblingFile ("Library");
}

void installFactoryLibrary()
{
    ASSERT_TRUE (installLibrary (getGeneratedLibrary()));
}
