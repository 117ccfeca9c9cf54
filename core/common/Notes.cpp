/*
 * Converts MIDI notes to names, octaves and frequencies, and frequencies back to fractional notes.
 */
#include "core/common/Notes.h"

juce::String getNoteName (int pitchClass)
{
    constexpr const char* names[] { "c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b" };
    return juce::isPositiveAndBelow (pitchClass, notesPerOctave) ? names[pitchClass] : "";
}

juce::String getNoteNameWithOctave (int midiNote)
{
    // Note 61 gives 61 % 12 = 1 and octave 4, so "C#4".
    return getNoteName (midiNote % notesPerOctave).toUpperCase() + juce::String (getNoteOctave (midiNote));
}

int getNoteOctave (int midiNote)
{
    // Notes 0 to 11 would give -1 and share octave 0 with 12 to 23.
    return std::max (midiNote / notesPerOctave - 1, 0);
}

float frequencyToMidiNote (float hertz)
{
    // 220 Hz gives 57; 0 Hz gives minus infinity and so 1.
    const auto note = 12.0 * std::log2 (hertz / 440.0) + 69.0;
    return note > 0.0 ? static_cast<float> (note) : 1.0f;
}

double midiNoteToFrequency (int midiNote)
{
    // The power is taken in single precision: the tuning of every stored sample rests on it.
    return 440.0 * std::pow (2.0f, (static_cast<float> (midiNote) - 69.0f) / 12.0f);
}
