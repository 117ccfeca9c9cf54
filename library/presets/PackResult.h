#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** How an import, an export or a change of cover image ended. */
enum class PackResult
{
    importFailed = 0,
    imported = 1,
    exported = 2,
    exportFailed = 4,
    manifestMissing = 6,
    sampleFolderFailed = 7,
    noPresets = 8,
    imageInvalid = 9,
    imageWrongSize = 10,
    imageUpdated = 11,
    imageNotWritten = 12,
    noSuchBank = 13
};

struct PackAlert
{
    juce::String title, text;
};

/** What the user is told, if anything. The file is the one that an export has written. */
std::optional<PackAlert> describePackResult (PackResult, const juce::String& bank, const juce::File& pack = {});
