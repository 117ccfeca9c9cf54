#pragma once

#include "library/folders/FileLock.h"

class OMB_FileManager;

/** What a save or an import that was cut short leaves in the library, and the folders that imports unpack into.

    Only names that the program makes are ever removed: drafts of saves (".", a uuid, ".tmp") and the uuid-named
    folders of imports. A draft is taken once it has not been written for longer than any save takes, and the folder
    of an import once no living import holds it.
*/
namespace omb
{
/** One import's own folder to unpack into, below Temp/Import in the library. It is held for as long as this object
    lives, so that the sweep of no instance takes it, and it goes with the object. Any thread but the audio thread. */
class ImportFolder
{
public:
    explicit ImportFolder (const juce::File& root);

    ~ImportFolder();

    /** Makes the folder and holds it. Another import may be making the folders above it at the same moment. */
    [[nodiscard]] bool create();

    const juce::File& getFolder() const { return folder; }

    /** Whether a path inside the folder names the file that holds it, which nothing else may write. */
    static bool isHoldName (const juce::String& relativePath);

private:
    const juce::File folder;
    FileLock hold;

    JUCE_DECLARE_NON_COPYABLE (ImportFolder)
};

struct SweptLeftovers
{
    int drafts = 0;
    int importFolders = 0;
};

/** Removes the leftovers that no instance can still be writing, from the library root, the bank folders, the sample
    folders and Temp/Import. Meant for an instance as it starts; any thread but the audio thread. */
SweptLeftovers sweepLeftovers (const OMB_FileManager&);
} // namespace omb
