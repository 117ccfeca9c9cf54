#include "library/folders/FileLock.h"

#if JUCE_WINDOWS
    #ifndef WIN32_LEAN_AND_MEAN
        #define WIN32_LEAN_AND_MEAN
    #endif
    #ifndef NOMINMAX
        #define NOMINMAX
    #endif
    #include <windows.h>
#else
    #include <cerrno>
    #include <fcntl.h>
    #include <sys/file.h>
    #include <unistd.h>
#endif

FileLock::~FileLock()
{
    exit();
}

FileLock::Outcome FileLock::tryEnter (int patienceMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) std::max (0, patienceMilliseconds);
    auto outcome = tryOnce (true);

    while (outcome == Outcome::busy && juce::Time::getMillisecondCounter() < deadline)
    {
        juce::Thread::sleep (retryMilliseconds);
        outcome = tryOnce (true);
    }

    return outcome;
}

FileLock::Outcome FileLock::tryEnterExisting()
{
    return tryOnce (false);
}

#if JUCE_WINDOWS

// A byte of the file, locked through one handle, excludes every other handle, in this process too. It goes by the
// file itself, so differently spelt paths to it (case, short names, a mapped drive or its share) meet.
FileLock::Outcome FileLock::tryOnce (bool mayCreate)
{
    if (held)
        return Outcome::held;

    if (handle == nullptr)
    {
        const auto open = [&] (DWORD access)
        {
            return CreateFileW (file.getFullPathName().toWideCharPointer(), access,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                mayCreate ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        };

        // Some shares lock only what may be written. A lock file that another user made is read-only to us, and
        // will do all the same where it locks.
        auto opened = open (GENERIC_READ | GENERIC_WRITE);

        if (opened == INVALID_HANDLE_VALUE)
            opened = open (GENERIC_READ);

        if (opened == INVALID_HANDLE_VALUE)
            return Outcome::unavailable;

        handle = opened;
    }

    OVERLAPPED firstByte {};

    if (LockFileEx (handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &firstByte) != FALSE)
        held = true;
    else if (GetLastError() != ERROR_LOCK_VIOLATION)
        return Outcome::unavailable;

    return held ? Outcome::held : Outcome::busy;
}

void FileLock::exit()
{
    if (handle == nullptr)
        return;

    if (held)
    {
        OVERLAPPED firstByte {};
        UnlockFileEx (handle, 0, 1, 0, &firstByte);
        held = false;
    }

    CloseHandle (handle);
    handle = nullptr;
}

#else

// A lock taken with flock belongs to the open file description, so two opens of the file exclude each other even
// within one process, where the record locks of fcntl would not. On NFS, though, Linux turns it into such a record
// lock, which needs a file open for writing, and an NFS without a lock service refuses it. The descriptor is closed
// on exec: a child that inherited it would hold the lock as well.
FileLock::Outcome FileLock::tryOnce (bool mayCreate)
{
    if (held)
        return Outcome::held;

    if (handle < 0)
    {
        const auto* path = file.getFullPathName().toRawUTF8();
        const auto creation = mayCreate ? O_CREAT : 0;

        // A lock file that another user made is read-only to us, and will do all the same where flock stays local.
        handle = ::open (path, O_RDWR | creation | O_CLOEXEC, 0644);

        if (handle < 0 && (errno == EACCES || errno == EROFS))
            handle = ::open (path, O_RDONLY | O_CLOEXEC);

        if (handle < 0)
            return Outcome::unavailable;
    }

    int result;

    do
        result = ::flock (handle, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);

    if (result == 0)
        held = true;
    else if (errno != EWOULDBLOCK)
        return Outcome::unavailable;

    return held ? Outcome::held : Outcome::busy;
}

void FileLock::exit()
{
    if (handle < 0)
        return;

    // Closing the last descriptor of the open file lets go of the lock.
    ::close (handle);
    handle = -1;
    held = false;
}

#endif
