/*
 * Keeps the switches for failing or slow file calls, and the two checks that the calls taken over
 * in LockWatch.cpp make before they go on to the C library. Constructors set an atomic that all
 * threads share, and destructors put back its neutral value. Faults of one kind therefore do not
 * nest: when an inner one ends, the outer one is off too.
 */
#include "tests/support/DiskFaults.h"

#include "tests/support/LockWatch.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#if defined(__GLIBC__)
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace
{
constexpr std::int64_t noLimit = -1;

std::atomic<std::int64_t> fileLimit { noLimit };
std::atomic<int> writeDelayMilliseconds { 0 };
std::atomic<bool> renamesFail { false };
} // namespace

FullDisk::FullDisk (std::int64_t fileLimitBytes)
{
    fileLimit = fileLimitBytes;
}

FullDisk::~FullDisk()
{
    fileLimit = noLimit;
}

bool FullDisk::works()
{
    return LockWatch::works();
}

SlowDisk::SlowDisk (int millisecondsPerWrite)
{
    writeDelayMilliseconds = millisecondsPerWrite;
}

SlowDisk::~SlowDisk()
{
    writeDelayMilliseconds = 0;
}

bool SlowDisk::works()
{
    return LockWatch::works();
}

NoRenames::NoRenames()
{
    renamesFail = true;
}

NoRenames::~NoRenames()
{
    renamesFail = false;
}

bool NoRenames::works()
{
    return LockWatch::works();
}

bool diskFaults::refusesRename() noexcept
{
    if (! renamesFail)
        return false;

    // The error that link gives on a file system without hard links.
    errno = EPERM;
    return true;
}

bool diskFaults::refusesWrite ([[maybe_unused]] int file, [[maybe_unused]] std::size_t size) noexcept
{
#if defined(__GLIBC__)
    const auto limit = fileLimit.load();
    const auto delay = writeDelayMilliseconds.load();
    struct stat status;

    // Pipes, sockets and terminals are neither slowed nor refused. While no fault is set, the call
    // ends here without asking for the file's status.
    if ((limit == noLimit && delay == 0) || fstat (file, &status) != 0 || ! S_ISREG (status.st_mode))
        return false;

    if (delay > 0)
        std::this_thread::sleep_for (std::chrono::milliseconds (delay));

    // Moving by 0 from the current place only reads the position. With a limit of 1000 and the
    // position at 900, 100 bytes pass and 101 are refused.
    if (const auto position = lseek (file, 0, SEEK_CUR);
        limit != noLimit && position >= 0 && position + static_cast<std::int64_t> (size) > limit)
    {
        errno = ENOSPC;
        return true;
    }
#endif

    return false;
}
