#pragma once

#include "library/folders/FileManager.h"

/** The record of one library sample: a row of the database, an entry of the list or of a pack's manifest. */
struct OMB_SampleInfo
{
    /** Where a sample came from. */
    static constexpr const char* userSource = "user";
    static constexpr const char* factorySource = "factory";
    static constexpr const char* packSource = "DizuzIzorudud";

    /** A local_path: "/Imported/kick.wav". */
    static juce::String makeLocalPath (const juce::String& tag, const juce::String& fileName);

    /** Every field but the id, each under its own name. A key that is missing reads as empty or 0. */
    juce::PropertySet toPropertySet() const;
    void fromPropertySet (const juce::PropertySet&);

    int id = 0; ///< The row's key; 0 for a record that is not from the database.
    juce::String name = "not-set";
    juce::String local_path; ///< Below the Samples folder. Only OMB_SampleManager::getSampleFile makes a file of it.
    juce::String hash;
    juce::String uuid;
    juce::String midiNote; ///< The root note, as decimal text.
    juce::String tags;
    juce::String type;
    double detectedPitch = 0.0; ///< Hz
    juce::String primaryTag = OMB_FileManager::importedTag;
    int itemId = 0; ///< The position in the sample manager's list.
    juce::String source = userSource;
};
