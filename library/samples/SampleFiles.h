#pragma once

#include "library/samples/SampleInfo.h"

#include <functional>

/** Keeps the files below Samples in step with the records that name them. */
namespace omb
{
/** File() for a path that is empty or leads out of the Samples folder. */
juce::File resolveSamplePath (const juce::String& localPath);

/** Whether a record with another uuid names this file. */
bool isFileOfAnotherSample (const juce::File&, const juce::String& uuid);

/** Where a file belongs: in the folder of its tag, or among the imports when the tag cannot name a folder. */
juce::File findPlaceUnderTag (const juce::String& tag, const juce::String& fileName);

/** Copies a file into the library, points the record at it and has the record written. If that fails, the copy goes.

    The copy gets a free name when the place holds other audio or belongs to another record, or is taken while the
    copy is written. Where the same audio lies there already, nothing is copied. No file is ever replaced.
*/
[[nodiscard]] bool placeSampleFile (const juce::File& source, const juce::File& place, OMB_SampleInfo& record,
                                    const std::function<bool()>& writeRecord);

/** For tests: called with the free name that a copy is about to take, after it was found free. */
void setBeforePlacing (std::function<void (const juce::File&)>);
} // namespace omb
