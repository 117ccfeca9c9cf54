/*
 * Checks note names and the conversion from frequency to note number, mostly at the edges of their
 * ranges.
 */
#include "core/common/Notes.h"

#include <gtest/gtest.h>

TEST (Notes, NamesCarryTheirOctaveWhichNeverGoesBelowZero)
{
    // Note 0 lies an octave below note 12 yet shows the same C0; -5 has no name, which leaves the
    // octave alone.
    const std::pair<int, const char*> cases[] { { 60, "C4" }, { 61, "C#4" }, { 69, "A4" }, { 127, "G9" },
                                                { 12, "C0" }, { 0, "C0" },   { -5, "0" } };

    for (const auto& [note, name] : cases)
        EXPECT_EQ (getNoteNameWithOctave (note), name) << note;

    EXPECT_EQ (getNoteName (12), "");
}

TEST (Notes, FrequenciesBecomeNotesAndThoseTooLowForOneBecomeOne)
{
    EXPECT_FLOAT_EQ (frequencyToMidiNote (440.0f), 69.0f);
    EXPECT_NEAR (frequencyToMidiNote (65.41f), 36.0f, 0.01f);

    // 8 Hz works out at about -0.4, below the lowest result of 1.
    for (const auto hertz : { 8.0f, 0.0f, -440.0f })
        EXPECT_EQ (frequencyToMidiNote (hertz), 1.0f) << hertz;
}
