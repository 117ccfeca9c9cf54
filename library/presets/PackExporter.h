#pragma once

#include "library/presets/PackFormat.h"
#include "library/presets/PackResult.h"

#include <map>
#include <set>

/** Writes one bank as a pack. Made for a single export, on the message thread. */
class PackExporter
{
public:
    /** The pack bears the folder's name. */
    explicit PackExporter (const juce::File& bankFolder);

    /** A failure leaves an earlier file at the target as it was. */
    PackResult writeTo (const juce::File& target);

private:
    /** Returns the number of presets among them. */
    int collectPackFiles (const juce::File& target);

    void addSampleOf (const juce::File& preset);

    /** Returns the name of the file's entry, which is that of no other file. */
    juce::String addFile (const juce::File&);

    const juce::File folder;
    const juce::String bank;

    juce::XmlElement manifest { PackFormat::manifestRoot };
    juce::ZipFile::Builder archive;
    std::map<juce::File, juce::String> entryNames;
    std::set<juce::String> takenNames { PackFormat::manifestName }; ///< In lower case, as Windows would compare them.
};
