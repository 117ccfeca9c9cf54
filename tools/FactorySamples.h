#pragma once

#include "library/samples/SampleInfo.h"

#include <span>

/** How one of the installed samples is made: a tone that falls onto its root note, dies away and is saturated. */
struct SampleRecipe
{
    OMB_SampleInfo createRecord() const;

    /** A mono 24-bit WAV file that peaks at -1 dB. */
    [[nodiscard]] bool writeTo (const juce::File&) const;

    const char* name;
    const char* uuid; ///< Presets and users' projects refer to it: never change one.
    const char* tag;
    int rootNote;
    double seconds;

    /** The pitch starts this far above the root, and nears it with this time constant. */
    double sweepSemitones = 0.0, sweepSeconds = 0.01;

    /** The level stays, and then falls with this time constant; with none it stays to the end. */
    double holdSeconds = 0.0, decaySeconds = 0.0;

    /** Harmonic k has the level 1 / k^rollOff, times evenLevel when k is even. */
    int numHarmonics = 1;
    double rollOff = 2.0, evenLevel = 1.0;

    /** The gain into a soft clipper, which follows the decay so that the tail comes out clean. */
    double drive = 0.1;

    /** The level of the beater's burst of noise. */
    double click = 0.0;
};

std::span<const SampleRecipe> getFactorySamples();
