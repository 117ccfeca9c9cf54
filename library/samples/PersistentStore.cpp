/*
 * Stores sample records, tags, favourites and recent uses as rows of four SQL tables. The public
 * methods take the mutex through lockDatabase, make a table object for the open database and leave
 * the row work to local helpers, which take no lock themselves. Text fields travel both ways
 * through sampleTextFields, whose names have to match the columns. Work that reads before it
 * writes, or deletes before it inserts, runs in one transaction.
 */
#include "library/samples/PersistentStore.h"

#include "library/samples/Sample.h"
#include "library/samples/SampleTextFields.h"
#include "library/sql/SqlTable.h"

namespace
{
constexpr auto text = SqlType::text;
constexpr auto notNull = SqlFieldDef::Constraint::notNull;
constexpr auto key = SqlFieldDef::key();

// The field set is built once and shared by later calls. There is no column for itemId, which the
// sample manager counts anew at each load.
SqlTable samplesTable (SqlDatabase& database)
{
    // clang-format off
    static const SqlFieldSet fields {
        key, { "local_path", text, notNull }, { "hash", text, notNull }, { "uuid", text }, { "midiNote", text },
        { "bpm", text }, { "name", text }, { "tags", text }, { "type", text }, { "detectedPitch", SqlType::real },
        { "primaryTag", text }, { "source", text } };
    // clang-format on

    return { database, "samples", fields };
}

SqlTable tagsTable (SqlDatabase& database)
{
    static const SqlFieldSet fields { key, { "name", text, notNull } };
    return { database, "tags", fields };
}

// Holds one row for each use, so a uuid may occur many times. A record loses its other fields
// here, such as hash and local_path.
SqlTable recentTable (SqlDatabase& database)
{
    // clang-format off
    static const SqlFieldSet fields {
        key, { "uuid", text, notNull }, { "name", text, notNull }, { "primaryTag", text }, { "midiNote", text },
        { "lastUsed", SqlType::time, notNull } };
    // clang-format on

    return { database, "recent_samples", fields };
}

// A sample is a favourite when its uuid has a row here; there is no flag to set.
SqlTable favoritesTable (SqlDatabase& database)
{
    static const SqlFieldSet fields { key, { "uuid", text, notNull } };
    return { database, "favorite_samples", fields };
}

/** Fills the fields that the row's table has columns for. The others keep their defaults. */
OMB_SampleInfo toSampleInfo (const SqlRecord& row)
{
    // The id stays 0: getAllSamples sets it afterwards, while the records of getSampleByUuid and
    // getRecentSamples go without one.
    OMB_SampleInfo info;

    for (const auto& field : sampleTextFields)
        if (const auto* value = row.getValue (field.name))
            info.*field.member = value->asString();

    if (const auto* pitch = row.getValue ("detectedPitch"))
        info.detectedPitch = pitch->asDouble();

    return info;
}

/** Fills the columns that the table has, and leaves the key null. */
SqlRecord toRow (const SqlTable& table, const OMB_SampleInfo& info)
{
    auto row = table.createRecord();

    for (const auto& field : sampleTextFields)
        row.setString (field.name, info.*field.member);

    row.setDouble ("detectedPitch", info.detectedPitch);
    return row;
}

// The key stays null, so the id in the record plays no part.
bool insertRow (SqlTable table, const OMB_SampleInfo& info)
{
    return table.addRecord (toRow (table, info));
}

// The id picks the row. Every column that matches a field is written again, so the caller must
// pass a whole record, not just the changed fields.
bool updateRow (SqlTable table, juce::int64 id, const OMB_SampleInfo& info)
{
    auto row = toRow (table, info);
    row.setInteger (key.name, id);
    return table.updateRecord (row);
}

// setFavorite counts on success when no row matches, or a first favourite would never be added.
bool deleteRows (SqlTable table, const juce::String& uuid)
{
    return table.deleteWhere ("uuid = " + toSqlString (uuid));
}

// The column must be one of the table's, because its value is used without a null test.
juce::StringArray readColumn (SqlTable table, const char* column)
{
    juce::StringArray values;
    table.open();

    for (const auto& row : table.getRecords())
        values.add (row.getValue (column)->asString());

    return values;
}

// Leaves the other columns unset, so it suits only tables where this is the one required column.
bool appendToColumn (SqlTable table, const char* column, const juce::String& value)
{
    auto row = table.createRecord();
    row.setString (column, value);
    return table.addRecord (row);
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (OMB_PersistentStore)

OMB_PersistentStore::OMB_PersistentStore()
{
    database.open (OMB_FileManager::getInstance()->getDatabaseFile().getFullPathName());
    // A failure is not final: lockDatabase tries again before the next access.
    hasAllTables = createMissingTables();
}

OMB_PersistentStore::~OMB_PersistentStore()
{
    // JUCE deletes the object at shutdown, and the static pointer must not go on naming it.
    clearSingletonInstance();
}

// The caller must keep the returned guard in a local variable until its work is done. The mutex is
// not recursive, so a method that holds the guard must not call another one that locks.
std::unique_lock<std::mutex> OMB_PersistentStore::lockDatabase()
{
    std::unique_lock guard (lock);

    // Another program may have held the database when this one started.
    if (! hasAllTables)
        hasAllTables = createMissingTables();

    return guard;
}

bool OMB_PersistentStore::createMissingTables()
{
    std::array tables { samplesTable (database), tagsTable (database), recentTable (database),
                        favoritesTable (database) };

    const auto createAll = [&]
    {
        // Read before anything is created, because afterwards the table would be there in either
        // case. The first tag goes only into a tags table that this call makes.
        const auto hadTags = tagsTable (database).exists();

        return std::ranges::all_of (tables, &SqlTable::create)
               && (hadTags || appendToColumn (tagsTable (database), "name", OMB_FileManager::importedTag));
    };

    return std::ranges::all_of (tables, &SqlTable::exists) || database.runTransaction (createAll);
}

std::vector<OMB_SampleInfo> OMB_PersistentStore::getAllSamples()
{
    const auto guard = lockDatabase();
    auto table = samplesTable (database);
    table.open();

    std::vector<OMB_SampleInfo> samples;

    for (const auto& row : table.getRecords())
        samples.emplace_back (toSampleInfo (row)).id = static_cast<int> (row.getKeyValue()->asInteger());

    return samples;
}

OMB_SampleInfo OMB_PersistentStore::getSampleByUuid (const juce::String& uuid)
{
    const auto guard = lockDatabase();
    auto table = samplesTable (database);
    const auto* row = table.findFirst ("uuid", uuid);
    return row != nullptr ? toSampleInfo (*row) : OMB_SampleInfo();
}

bool OMB_PersistentStore::insertSampleInfo (const OMB_SampleInfo& info)
{
    const auto guard = lockDatabase();
    return insertRow (samplesTable (database), info);
}

bool OMB_PersistentStore::insertSample (const OMB_Sample& sample)
{
    return insertSampleInfo (sample.getInfo());
}

// Looks the key up by uuid and ignores info.id, so a record without an id will do. Search and
// write share one transaction, so that the key still fits when the row is written. False when no
// row has the uuid.
bool OMB_PersistentStore::updateSampleInfo (const OMB_SampleInfo& info)
{
    const auto guard = lockDatabase();

    return database.runTransaction (
        [&]
        {
            auto table = samplesTable (database);
            const auto* row = table.findFirst ("uuid", info.uuid);
            return row != nullptr && updateRow (samplesTable (database), row->getKeyValue()->asInteger(), info);
        });
}

// Takes the row by info.id, so the record must carry its key, as those of getAllSamples do; a
// freshly imported one has id 0.
bool OMB_PersistentStore::updateSample (const OMB_Sample& sample)
{
    const auto info = sample.getInfo();
    const auto guard = lockDatabase();
    return updateRow (samplesTable (database), info.id, info);
}

// The new row may get another key, so an id read before the call must not be used afterwards.
// Because both steps are one transaction, a failed insert does not lose the old row.
bool OMB_PersistentStore::replaceSample (const OMB_SampleInfo& info)
{
    const auto guard = lockDatabase();

    return database.runTransaction (
        [&] { return deleteRows (samplesTable (database), info.uuid) && insertRow (samplesTable (database), info); });
}

bool OMB_PersistentStore::deleteSample (const OMB_SampleInfo& info)
{
    const auto guard = lockDatabase();
    return deleteRows (samplesTable (database), info.uuid);
}

juce::StringArray OMB_PersistentStore::getTags()
{
    const auto guard = lockDatabase();
    return readColumn (tagsTable (database), "name");
}

bool OMB_PersistentStore::addTag (const juce::String& name)
{
    const auto guard = lockDatabase();
    return appendToColumn (tagsTable (database), "name", name);
}

// False covers both a known tag and a failed write. Since case counts, "Kick" is added beside
// "kick".
bool OMB_PersistentStore::addTagIfMissing (const juce::String& name)
{
    const auto guard = lockDatabase();

    return database.runTransaction (
        [&]
        {
            return ! readColumn (tagsTable (database), "name").contains (name)
                   && appendToColumn (tagsTable (database), "name", name);
        });
}

bool OMB_PersistentStore::addRecentSample (const OMB_Sample& sample)
{
    const auto guard = lockDatabase();
    auto table = recentTable (database);
    auto row = toRow (table, sample.getInfo());
    // Whole seconds: 5999 ms is stored as 5.
    row.setInteger ("lastUsed", juce::Time::currentTimeMillis() / 1000);
    return table.addRecord (row);
}

std::vector<OMB_SampleInfo> OMB_PersistentStore::getRecentSamples()
{
    const auto guard = lockDatabase();
    auto table = recentTable (database);

    // The key orders the uses that fall in the same second.
    table.query ("SELECT * FROM recent_samples ORDER BY lastUsed DESC, _ID DESC LIMIT 10");

    std::vector<OMB_SampleInfo> samples;

    // The limit of ten applies before repeats are dropped: the uses A, B, A give A and B, and ten
    // uses of one sample give a single entry.
    for (const auto& row : table.getRecords())
        if (auto info = toSampleInfo (row); std::ranges::count (samples, info.uuid, &OMB_SampleInfo::uuid) == 0)
            samples.push_back (std::move (info));

    return samples;
}

bool OMB_PersistentStore::setFavorite (const juce::String& uuid, bool isFavorite)
{
    // The cleaned uuid is the one deleted and stored, so the two agree. If nothing is left of it,
    // the call is refused before the lock is taken.
    const auto safeUuid = toSqlSafeText (uuid);

    if (safeUuid.isEmpty())
        return false;

    const auto guard = lockDatabase();

    return database.runTransaction (
        [&]
        {
            // Deleting first keeps at most one row for a uuid, even when a favourite is set twice.
            return deleteRows (favoritesTable (database), safeUuid)
                   && (! isFavorite || appendToColumn (favoritesTable (database), "uuid", safeUuid));
        });
}

juce::StringArray OMB_PersistentStore::getFavoriteUuids()
{
    const auto guard = lockDatabase();
    return readColumn (favoritesTable (database), "uuid");
}

// Drops characters instead of refusing the text: "{1a-2b} x" becomes "{1a-2b}x". Callers must go
// on with the result, which may be empty.
juce::String toSqlSafeText (const juce::String& unsafeText)
{
    return unsafeText.retainCharacters ("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_{}");
}
