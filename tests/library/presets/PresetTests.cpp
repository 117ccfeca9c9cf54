/*
 * Builds wrapped preset files byte by byte, writes them into the temporary library and checks what
 * a preset makes of them. Each read goes through one path, so a case replaces the file of the case
 * before it. Writing is checked the other way round, by comparing the wrapped XML with the same
 * hand-built bytes.
 */
#include "library/folders/SafeFiles.h"
#include "library/presets/Preset.h"
#include "library/presets/WrappedXml.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock wrapText (const juce::String& text, const char* magic = "VC2!", int lengthError = 0)
{
    juce::MemoryOutputStream stream;
    stream << magic;
    // The length counts the UTF-8 bytes without the terminating zero that writeString adds: "abc"
    // gives 3, followed by four bytes. A nonzero lengthError makes the header disagree with the
    // text.
    stream.writeInt (static_cast<int> (text.getNumBytesAsUTF8()) + lengthError);
    stream.writeString (text);
    return stream.getMemoryBlock();
}

OMB_Preset readPreset (const juce::MemoryBlock& contents)
{
    const auto file = libraryFile ("Patches/Outer/Inner/file.veld");
    EXPECT_TRUE (omb::replaceFile (file, contents));
    return OMB_Preset (file);
}

const juce::String info = R"(<info name="Deep" uuid="u1" product_uuid="1.0"/>)";
const juce::String parameter = R"(<parameter uniqueId="key" value="0.5"/>)";

juce::String document (const juce::String& children)
{
    return "<veldo_preset>" + children + "</veldo_preset>";
}
} // namespace

TEST (Preset, IsWrittenAsOneLineInsideTheWrapper)
{
    OMB_Preset preset ("Deep", "Bank");
    EXPECT_EQ (preset.path, libraryFile ("Patches/Bank/Deep.veld"));
    EXPECT_EQ (preset.uuid.length(), 32);

    // A fixed uuid lets the whole output be compared byte for byte. The expected text has no trace
    // of the favourite flag or the bank.
    preset.uuid = "u1";
    preset.favourite = true;
    EXPECT_TRUE (omb::wrapXml (*preset.createXml()) == wrapText (document (info)));
}

TEST (Preset, TakesItsIdentityFromTheLastInfoElementAndItsBankFromItsFolder)
{
    const juce::String later = R"(<INFO name="Later &lt;1&gt;" UUID="u2" favorited="yes"/>)";

    const auto plain = readPreset (wrapText (document (info + parameter)));
    EXPECT_EQ (juce::StringArray (plain.name, plain.uuid, plain.version), juce::StringArray ("Deep", "u1", "1.0"));
    EXPECT_EQ (plain.getTags(), juce::StringArray ("Inner"));

    // Nothing is carried over from an earlier info element: the last one has UUID in capitals and
    // no product_uuid, so the uuid reads "error" and the version is empty, not "u1" and "1.0".
    for (const auto& children : { info + parameter + later, parameter + later, info + later + parameter })
    {
        const auto preset = readPreset (wrapText (document (children)));
        EXPECT_EQ (juce::StringArray (preset.name, preset.uuid, preset.version),
                   juce::StringArray ("Later <1>", "error", ""));
        EXPECT_EQ (preset.getTags(), juce::StringArray ("Inner", "Favorites"));
    }
}

TEST (Preset, MayBeginWithAnXmlDeclaration)
{
    EXPECT_EQ (readPreset (wrapText (R"(<?xml version="1.0" encoding="UTF-8"?> )" + document (info + parameter))).name,
               "Deep");
}

TEST (Preset, FromADamagedOrHostileFileHasNoIdentity)
{
    const auto whole = document (info + parameter);
    const auto repeat = [] (const char* text) { return juce::String::repeatedString (text, 200000); };

    // In most cases a complete info element comes before the damage, so a name taken from a
    // partial parse would show. Cutting 20 characters removes the 15 of the closing tag and 5 of
    // the parameter. The quoted "/>" makes an opening tag look closed to a plain text search.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", {} },
        { "wrong magic", wrapText (whole, "VC3!") },
        { "negative length", wrapText (whole, "VC2!", -1000) },
        { "cut short", wrapText (whole.dropLastCharacters (20), "VC2!", 20) },
        { "another root", wrapText ("<other>" + info + "</other>") },
        { "endless nesting", wrapText (document (info + repeat ("<a>"))) },
        { "disguised nesting", wrapText (document (info + repeat ("<a b='/>'>"))) },
        { "endless entity", wrapText (R"(<!DOCTYPE a [<!ENTITY e "&e;&e;">]>)" + document (info + "&e;")) },
    };

    for (const auto& [description, contents] : cases)
    {
        const auto preset = readPreset (contents);
        // Even the uuid is empty here, not the "error" of a readable file that lacks one.
        EXPECT_EQ (preset.name + preset.uuid + preset.version, "") << description;
        EXPECT_EQ (preset.bank, "Inner") << description;
    }
}
