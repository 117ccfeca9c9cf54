#pragma once

#include <juce_core/juce_core.h>

/** Solves the gain stage of the "Tube" distortion and writes its two tables into a library's Models folder. */
[[nodiscard]] bool writeTriodeTables (const juce::File& modelsFolder);
