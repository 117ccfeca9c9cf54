/*
 * Checks how names and paths from outside are held to one folder, and how a free file name is
 * found. A path that is refused comes back as an empty juce::File.
 */
#include "library/folders/SafePaths.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

TEST (SafePaths, NoPathLeavesItsFolder)
{
    const TemporaryFolder folder;

    for (const auto* path : { "", "/", ".", "..", "/../x.wav", "/Bass/../../x.wav", "/Bass/.." })
        EXPECT_EQ (omb::resolveInside (folder.get(), path), juce::File()) << path;

    for (const auto* path : { "/Bass/kick.wav", "Bass//kick.wav" })
        EXPECT_EQ (omb::resolveInside (folder.get(), path), folder / "Bass/kick.wav") << path;

    // Platforms read these differently: a plain name on one is a path on another. Each may be
    // refused or accepted, but an accepted one must lie below the folder.
    for (const auto* path : { "~", "~/x.wav", "/etc/passwd", "..x", "\\..\\x.wav", "C:\\x.wav", "/.. /x.wav" })
        if (const auto file = omb::resolveInside (folder.get(), path); file != juce::File())
        {
            EXPECT_TRUE (file.isAChildOf (folder.get())) << path;
        }
}

TEST (SafePaths, BackslashSeparatesOnlyWhereThePlatformSaysSo)
{
    EXPECT_EQ (omb::isPlainName ("a\\b.wav"), juce::File::getSeparatorChar() != '\\');
    EXPECT_FALSE (omb::isPlainName ("a/b.wav"));
}

TEST (SafePaths, FreeNameKeepsTheExtension)
{
    const juce::StringArray taken { "a.b.wav", "a.b (2).wav", "plain" };
    const auto isFree = [&] (const juce::String& name) { return ! taken.contains (name); };

    EXPECT_EQ (omb::findFreeName ("new.wav", isFree), "new.wav");
    // The number goes before the last extension, and the first free one counts: 2 is taken, so it
    // is 3.
    EXPECT_EQ (omb::findFreeName ("a.b.wav", isFree), "a.b (3).wav");
    EXPECT_EQ (omb::findFreeName ("plain", isFree), "plain (2)");
}
