/*
 * Stores a setting, reads it back through new objects of the same name, then rewrites the file by
 * hand to check the other accepted form and two unreadable ones.
 */
#include "app/ApplicationSettings.h"

#include <gtest/gtest.h>

TEST (ApplicationSettings, ComeBackInEitherFormAndADamagedOrDeeplyNestedFileReadsAsNone)
{
    const juce::String name ("Brontal Settings Test");
    juce::File file;

    {
        ApplicationSettings settings (name);
        settings.setValue ("audioSetup", "<DEVICESETUP deviceType=\"JACK\"/>");
        // Kept because the settings object is gone by the time the file is checked and rewritten.
        file = settings.getFile();
    }

    ASSERT_TRUE (file.existsAsFile());
#if JUCE_LINUX
    EXPECT_EQ (file, juce::File ("~/.config/" + name).getChildFile (name + ".settings"));
#endif

    EXPECT_EQ (ApplicationSettings (name).getValue ("audioSetup"), "<DEVICESETUP deviceType=\"JACK\"/>");

    // A value may also be the element inside it.
    ASSERT_TRUE (file.replaceWithText (R"(<PROPERTIES><VALUE name="audioSetup"> <DEVICESETUP deviceType="JACK"/>
                                          </VALUE><VALUE name="window" val="1 2"/></PROPERTIES>)"));
    const ApplicationSettings written (name);
    EXPECT_EQ (written.getValue ("audioSetup"), "<DEVICESETUP deviceType=\"JACK\"/>");
    EXPECT_EQ (written.getValue ("window"), "1 2");

    // The last would exhaust a parser that calls itself for each level.
    for (const auto& text : { juce::String ("not xml"), "<PROPERTIES>" + juce::String::repeatedString ("<a>", 200000) })
    {
        ASSERT_TRUE (file.replaceWithText (text));
        // A new object for each text, so that what it holds comes from the file as it now stands.
        EXPECT_EQ (ApplicationSettings (name).getAllProperties().size(), 0);
    }

    // Removes the whole folder around the file, so the name above must belong to this test alone.
    file.getParentDirectory().deleteRecursively();
}
