#pragma once

#include "dsp/distortion/circuits/TriodeTable.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

/** Brings the triode's tables from the library to the audio thread. Loaders of the same library share one copy.

    While a file is missing, too short or holds a value that is not finite, a thread of its own looks again every
    second. Once it has the tables, it keeps them for as long as it lives.
*/
class TriodeTableLoader : private juce::Thread
{
public:
    TriodeTableLoader();
    ~TriodeTableLoader() override;

    /** Reads the files unless it has them already. Any one thread but the audio thread. */
    void loadTables();

    /** A stage at rest, to be copied; null while the tables are missing. Any thread. */
    const TriodeTable* getRestingStage() const noexcept { return restingStage.load (std::memory_order_acquire); }

private:
    struct Tables;

    static std::shared_ptr<const Tables> findTables (const juce::File& folder);

    bool tryToLoad();
    void run() override;

    juce::File modelsFolder;
    std::shared_ptr<const Tables> tables;
    std::atomic<const TriodeTable*> restingStage { nullptr };
    juce::CriticalSection loadLock; ///< Guards the folder and the tables.
};
