#pragma once

#include "library/samples/SampleInfo.h"
#include "library/sql/SqlDatabase.h"

#include <mutex>
#include <vector>

class OMB_Sample;

/** The library's database: the sample records, the tags, the favourites and the recently used samples.

    One for the process; any thread but the audio thread may use it. It keeps no rows in memory. When the database is
    damaged, read-only or stays locked, reads give nothing and writes return false and change nothing.
*/
class OMB_PersistentStore : private juce::DeletedAtShutdown
{
public:
    ~OMB_PersistentStore() override;

    std::vector<OMB_SampleInfo> getAllSamples();

    /** A default record, whose uuid is empty, when there is no such sample. */
    OMB_SampleInfo getSampleByUuid (const juce::String& uuid);

    bool insertSampleInfo (const OMB_SampleInfo&);
    bool insertSample (const OMB_Sample&);

    /** Rewrite the row with the record's uuid, and the row with its id. */
    bool updateSampleInfo (const OMB_SampleInfo&);
    bool updateSample (const OMB_Sample&);

    /** Puts a new last row in the place of those with the record's uuid. */
    bool replaceSample (const OMB_SampleInfo&);

    /** Removes every row with the record's uuid. */
    bool deleteSample (const OMB_SampleInfo&);

    juce::StringArray getTags();
    bool addTag (const juce::String& name);

    /** True when the tag is new. Case matters. */
    bool addTagIfMissing (const juce::String& name);

    bool addRecentSample (const OMB_Sample&);

    /** The samples of the last ten uses, each once, the latest first: their uuid, name, primaryTag and midiNote. */
    std::vector<OMB_SampleInfo> getRecentSamples();

    bool setFavorite (const juce::String& uuid, bool isFavorite);
    juce::StringArray getFavoriteUuids();

    JUCE_DECLARE_SINGLETON (OMB_PersistentStore, false)

private:
    OMB_PersistentStore();

    [[nodiscard]] std::unique_lock<std::mutex> lockDatabase();
    bool createMissingTables();

    std::mutex lock;
    SqlDatabase database;
    bool hasAllTables = false;
};

/** Keeps only the letters, digits, hyphens, underscores and braces that a uuid can be made of. */
juce::String toSqlSafeText (const juce::String&);
