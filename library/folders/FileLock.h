#pragma once

#include <juce_core/juce_core.h>

/** A lock on a file of its own, which keeps apart whoever works on what it guards: threads of this process and
    other processes alike, and a VST3 and an LV2 of the instrument that one host has loaded, which share nothing else.
    The system ties it to the open file rather than to the process, and releases it when a process that holds it
    ends, so a lock that can be had tells that nobody alive holds it. Any thread but the audio thread; one thread at a
    time for each object.
*/
class FileLock
{
public:
    explicit FileLock (const juce::File& lockFile) : file (lockFile) {}

    /** Lets go of the lock, if held. */
    ~FileLock();

    enum class Outcome
    {
        held,
        busy,       ///< Another held it all the time.
        unavailable ///< The lock file cannot be opened or locked: a folder that may not be written, say, or a
                    ///< network share without locks.
    };

    static constexpr int retryMilliseconds = 1;

    /** Tries every retryMilliseconds, for at most this long while another holds the lock. */
    [[nodiscard]] Outcome tryEnter (int patienceMilliseconds);

    /** Only tries a lock file that is there already, and never makes one. */
    [[nodiscard]] Outcome tryEnterExisting();

    void exit();

private:
    Outcome tryOnce (bool mayCreate);

    const juce::File file;
    bool held = false;

#if JUCE_WINDOWS
    void* handle = nullptr;
#else
    int handle = -1;
#endif

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};
