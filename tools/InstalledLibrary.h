#pragma once

#include <juce_core/juce_core.h>

/** The library that comes with the instrument. Both functions work on the root that OMB_FileManager names. */

/** Makes all of it, the same every time: samples, records, presets and the tube's tables. For an empty root. */
[[nodiscard]] bool generateLibrary();

/** Adds to the root whatever it lacks of a generated library, and replaces nothing. */
[[nodiscard]] bool installLibrary (const juce::File& generatedRoot);
