#pragma once

#include <vector>

/** Sees, on the current thread while one of these lives, which mutexes it locks and may wait for, and which it holds
    while it writes to a file. Other threads are not seen; try-locks are never waits.

    Only the GNU C library lets a program take over the POSIX mutex and write calls, and the sanitizers take them over
    themselves, so elsewhere and under them nothing is seen.
*/
class LockWatch
{
public:
    LockWatch();
    ~LockWatch();

    static bool works();

    /** Each mutex once, in the order first seen. */
    std::vector<const void*> waitedFor() const;
    std::vector<const void*> heldWhileWriting() const;

    /** Writes to files since the watch began. */
    int writes() const;
};
