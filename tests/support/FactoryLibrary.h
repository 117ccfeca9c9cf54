#pragma once

#include <juce_core/juce_core.h>

/** The library that the build has generated. Only ever read it. */
juce::File getGeneratedLibrary();

/** Puts the installed samples, presets and tables into the current library. Call it before making the instrument. */
void installFactoryLibrary();
