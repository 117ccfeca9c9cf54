#pragma once

#include "library/folders/Leftovers.h"
#include "library/presets/PackResult.h"

class OMB_SampleManager;

/** Installs one pack into the library. Made for a single import; other imports, in this process or another, may run
    at the same time.

    Nothing in a pack is trusted. It is unpacked whole into a staging folder of its own, which goes with this object,
    before the library is touched. The folder is held while the import lives, and goes with it.
*/
class PackImporter
{
public:
    explicit PackImporter (OMB_SampleManager&);
    ~PackImporter();

    PackResult install (const juce::File& pack);

    /** Known once the manifest has been read. */
    const juce::String& getBankName() const { return bank; }

private:
    bool unpack (const juce::File& pack);
    bool createStaging();
    bool unpackEntry (juce::ZipFile&, int index) const;
    bool createSampleTag() const;
    bool installSamples (const juce::XmlElement& manifest) const;
    bool installBankFiles() const;

    OMB_SampleManager& samples;
    const juce::File root;
    omb::ImportFolder stagingFolder;
    const juce::File staging;
    juce::String bank;

    JUCE_DECLARE_NON_COPYABLE (PackImporter)
};
