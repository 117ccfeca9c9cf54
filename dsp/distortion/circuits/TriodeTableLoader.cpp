/*
 * Reads the two table files, lets a stage come to rest on them and publishes a pointer to it for
 * the audio thread. The first attempt runs on the caller's thread; if it fails, the loader's own
 * thread repeats it until it succeeds or is told to stop. A map of weak pointers lets loaders of
 * one folder share the tables.
 */
#include "dsp/distortion/circuits/TriodeTableLoader.h"

#include "dsp/distortion/circuits/TriodeTableFormat.h"
#include "library/folders/FileManager.h"

#include <bit>
#include <map>

namespace
{
constexpr int retryMilliseconds = 1000;
constexpr int tableBytes = triodeTableFormat::numPoints * sizeof (float);

bool isLongEnough (const juce::File& file)
{
    // A longer file passes, and its surplus is ignored.
    return file.getSize() >= tableBytes;
}

/** Empty unless the whole table could be read and is finite. */
std::vector<float> readTable (const juce::File& file)
{
    static_assert (std::endian::native == std::endian::little);

    std::vector<float> values (triodeTableFormat::numPoints);
    juce::FileInputStream stream (file);

    if (stream.openedOk() && stream.read (values.data(), tableBytes) == tableBytes
        && std::all_of (values.begin(), values.end(), [] (float value) { return std::isfinite (value); }))
        return values;

    return {};
}
} // namespace

struct TriodeTableLoader::Tables
{
    // The stage's spans point into these vectors, so they must not be resized or freed while a
    // copy of it is in use.
    std::vector<float> anodeData, cathodeData;
    TriodeTable restingStage;
};

TriodeTableLoader::TriodeTableLoader() : Thread ("OMB_TriodeTables") {}

TriodeTableLoader::~TriodeTableLoader()
{
    stopThread (-1);
}

void TriodeTableLoader::loadTables()
{
    // tryToLoad() takes this lock again, which a juce::CriticalSection allows on the same thread.
    const juce::ScopedLock lock (loadLock);
    modelsFolder = OMB_FileManager::getInstance()->getModelsFolder();

    if (! tryToLoad())
        startThread();
}

std::shared_ptr<const TriodeTableLoader::Tables> TriodeTableLoader::findTables (const juce::File& folder)
{
    static juce::CriticalSection sharingLock;
    static std::map<juce::File, std::weak_ptr<const Tables>> inUse;

    // Held during the reading too, so a second loader of the folder waits and then shares the
    // result.
    const juce::ScopedLock lock (sharingLock);
    std::erase_if (inUse, [] (const auto& entry) { return entry.second.expired(); });

    if (auto shared = inUse[folder].lock())
        return shared;

    const auto anodeFile = folder.getChildFile (triodeTableFormat::anodeFileName);
    const auto cathodeFile = folder.getChildFile (triodeTableFormat::cathodeFileName);

    if (! isLongEnough (anodeFile) || ! isLongEnough (cathodeFile))
        return nullptr;

    auto loaded = std::make_shared<Tables>();
    loaded->anodeData = readTable (anodeFile);
    loaded->cathodeData = readTable (cathodeFile);

    if (loaded->anodeData.empty() || loaded->cathodeData.empty())
        return nullptr;

    loaded->restingStage = TriodeTable (loaded->anodeData, loaded->cathodeData);
    inUse[folder] = loaded;
    return loaded;
}

bool TriodeTableLoader::tryToLoad()
{
    const juce::ScopedLock lock (loadLock);

    if (tables == nullptr)
        tables = findTables (modelsFolder);

    // This pairs with the acquire in getRestingStage(), so a thread that sees the pointer also
    // sees finished tables.
    if (tables != nullptr)
        restingStage.store (&tables->restingStage, std::memory_order_release);

    return tables != nullptr;
}

void TriodeTableLoader::run()
{
    do
        wait (retryMilliseconds);
    while (! threadShouldExit() && ! tryToLoad());
}
