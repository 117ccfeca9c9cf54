#pragma once

#include <juce_core/juce_core.h>

/** Keeps the settings stores apart while one reads, merges and writes the settings file: those of this process and
    of others alike, and those of a VST3 and an LV2 of the instrument that one host has loaded, which share nothing
    else. It is a lock on a file of its own beside the settings, which the system ties to the open file rather than
    to the process, and releases when a process that holds it ends. Any thread but the audio thread; one thread at a
    time for each object.
*/
class SettingsLock
{
public:
    explicit SettingsLock (const juce::File& lockFile) : file (lockFile) {}

    /** Lets go of the lock, if held. */
    ~SettingsLock();

    enum class Outcome
    {
        held,
        busy,       ///< Another held it all the time.
        unavailable ///< The lock file cannot be opened or locked, as in a library that may not be written.
    };

    static constexpr int retryMilliseconds = 1;

    /** Tries every retryMilliseconds, for at most this long while another holds the lock. */
    [[nodiscard]] Outcome tryEnter (int patienceMilliseconds);

    void exit();

private:
    Outcome tryOnce();

    const juce::File file;
    bool held = false;

#if JUCE_WINDOWS
    void* handle = nullptr;
#else
    int handle = -1;
#endif

    JUCE_DECLARE_NON_COPYABLE (SettingsLock)
};
