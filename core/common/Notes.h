#pragma once

#include <juce_core/juce_core.h>

constexpr int notesPerOctave = 12;

/** "c" to "b", with sharps, for the pitch classes 0 to 11; otherwise empty. */
juce::String getNoteName (int pitchClass);

/** "C4" for note 60. The octave never goes below 0. */
juce::String getNoteNameWithOctave (int midiNote);

/** The octave that a note is shown in: 4 for note 60, and never below 0. */
int getNoteOctave (int midiNote);

/** The fractional MIDI note of a frequency, or 1 where that would not be above 0. */
float frequencyToMidiNote (float hertz);

/** The equal-tempered frequency of a note, with note 69 at 440 Hz. */
double midiNoteToFrequency (int midiNote);
