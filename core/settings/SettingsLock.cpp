#include "core/settings/SettingsLock.h"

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

SettingsLock::~SettingsLock()
{
    exit();
}

SettingsLock::Outcome SettingsLock::tryEnter (int patienceMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) std::max (0, patienceMilliseconds);
    auto outcome = tryOnce();

    while (outcome == Outcome::busy && juce::Time::getMillisecondCounter() < deadline)
    {
        juce::Thread::sleep (retryMilliseconds);
        outcome = tryOnce();
    }

    return outcome;
}

#if JUCE_WINDOWS

// A byte of the file, locked through one handle, excludes every other handle, in this process too. It goes by the
// file itself, so differently spelt paths to it (case, short names, a mapped drive or its share) meet.
SettingsLock::Outcome SettingsLock::tryOnce()
{
    if (held)
        return Outcome::held;

    if (handle == nullptr)
    {
        // Reading is all that a lock needs, so a lock file that another user made will do as well.
        const auto opened = CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);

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

void SettingsLock::exit()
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
// lock. The descriptor is closed on exec: a child that inherited it would hold the lock as well.
SettingsLock::Outcome SettingsLock::tryOnce()
{
    if (held)
        return Outcome::held;

    if (handle < 0)
    {
        // Reading is all that a lock needs, so a lock file that another user made will do as well.
        handle = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);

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

void SettingsLock::exit()
{
    if (handle < 0)
        return;

    // Closing the last descriptor of the open file lets go of the lock.
    ::close (handle);
    handle = -1;
    held = false;
}

#endif
