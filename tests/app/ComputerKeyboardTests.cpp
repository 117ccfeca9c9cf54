/*
 * Feeds successive key states to a keyboard and compares the notes that come out, as text, with
 * those expected.
 */
#include "app/ComputerKeyboard.h"

#include <gtest/gtest.h>

namespace
{
/** Plays a run of key states, each a string of the keys that are down, and spells out the notes that result. */
std::string type (const std::vector<std::string>& states)
{
    std::string played;
    ComputerKeyboard keyboard (
        [&] (const juce::MidiMessage& message)
        {
            // Holds for note-offs as well as note-ons.
            EXPECT_EQ (message.getVelocity(), 89);
            played += (message.isNoteOn() ? " +" : " -") + std::to_string (message.getNoteNumber());
        });

    for (const auto& down : states)
        keyboard.keyStateChanged ([&] (char key) { return down.find (key) != std::string::npos; });

    return played;
}
} // namespace

TEST (ComputerKeyboard, PlaysEachHeldKeyOnce)
{
    EXPECT_EQ (type ({ "s", "s", "sl", "l", "x" }), " +24 +36 -24 -36");
    // Keys that change in the same state sound in the keyboard's own order, not in that of the
    // string.
    EXPECT_EQ (type ({ "sl", "" }), " +36 +24 -36 -24");
    EXPECT_EQ (type ({ "s", "l" }), " +24 +36 -24");
}

TEST (ComputerKeyboard, OctaveStopsAtBothEnds)
{
    // A held octave key steps again at each state: 24 falls to 12, then 0, and stays there.
    EXPECT_EQ (type ({ "v", "v", "v", "s" }), " +0");
    EXPECT_EQ (type ({ "b", "b", "b", "b", "b", "b", "b", "b", "b", "l" }), " +120");
}

TEST (ComputerKeyboard, AKeyEndsTheNoteThatItStartedAcrossAnOctaveChange)
{
    EXPECT_EQ (type ({ "s", "sb", "s", "", "s" }), " +24 -24 +36");
    // One octave up, s means 36, which l still holds, so it starts no second note and 36 ends
    // once.
    EXPECT_EQ (type ({ "l", "lb", "l", "ls", "s", "" }), " +36 -36");
}
