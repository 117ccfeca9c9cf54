/*
 * Releases a held note on a second thread while disk writes are slow, and runs an action on the
 * calling thread once the recorder has disarmed.
 */
#include "tests/support/Takes.h"

#include "library/recording/AudioFileRender.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Threads.h"

bool actAsATakeIsCompleted (Instrument& instrument, const OMB_AudioFileRender& recorder, int note,
                            const std::function<void()>& action)
{
    constexpr int millisecondsPerWrite = 50;
    constexpr int patienceMilliseconds = 10000;

    if (! SlowDisk::works())
        return false;

    const SlowDisk slow (millisecondsPerWrite);
    std::atomic<bool> silent { false };
    TestThread audio (
        [&]
        {
            instrument.noteOff (note);
            silent = instrument.renderUntilSilent();
        });

    // After ten seconds without disarming, the action still runs, but the result is false.
    const auto letGo = runMessageLoopUntil ([&] { return ! recorder.isArmed(); }, patienceMilliseconds);
    action();
    // The value of silent is final only after the join.
    audio.join();
    return letGo && silent;
}
