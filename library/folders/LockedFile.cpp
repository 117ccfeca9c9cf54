/*
 * Reads and writes a file through a raw system handle that shuts out other writers while it is
 * open, once for Windows and once for POSIX systems. createNew and tryOpen hand out an object only
 * when the file is both open and held, so the other methods use the handle without checking it.
 * Reading, writing and truncating share the one position that the system keeps with the handle, so
 * the order of calls decides where they act. The destructor closes the handle, which ends the
 * hold.
 */
#include "library/folders/LockedFile.h"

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
    #include <sys/stat.h>
    #include <unistd.h>
#endif

#if JUCE_LINUX
    #include <linux/fs.h>
    #include <sys/ioctl.h>
#endif

namespace omb
{
LockedFile::LockedFile (Handle fileHandle) : handle (fileHandle) {}

#if JUCE_WINDOWS

// Other handles may read the file, and delete or rename it, but none may write it while this one is open.
constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

// CREATE_NEW checks for the name and makes the file in one step, and the share mode applies from
// that same call, so no separate lock is needed. The options have no effect on Windows.
std::pair<Claim, std::unique_ptr<LockedFile>> LockedFile::createNew (const juce::File& file, NewFileOptions)
{
    const auto opened = CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ | GENERIC_WRITE, sharing,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (opened != INVALID_HANDLE_VALUE)
        return { Claim::made, std::unique_ptr<LockedFile> (new LockedFile (opened)) };

    // Fetched before anything else runs, since a later system call may overwrite it.
    const auto error = GetLastError();
    return { error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Claim::taken : Claim::failed, nullptr };
}

std::unique_ptr<LockedFile> LockedFile::tryOpen (const juce::File& file)
{
    const auto opened = CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ | GENERIC_WRITE, sharing,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);

    return opened != INVALID_HANDLE_VALUE ? std::unique_ptr<LockedFile> (new LockedFile (opened)) : nullptr;
}

LockedFile::~LockedFile()
{
    CloseHandle (handle);
}

juce::int64 LockedFile::getSize()
{
    LARGE_INTEGER size {};
    return GetFileSizeEx (handle, &size) != FALSE ? size.QuadPart : -1;
}

// The count falls short only at the end of the file: with 10 bytes, the position at 4 and 100
// asked for, the first pass gets 6, the second gets 0, and 6 is returned. An error gives -1 even
// when earlier passes have filled part of the buffer.
juce::int64 LockedFile::read (void* destination, juce::int64 numBytes)
{
    juce::int64 done = 0;

    while (done < numBytes)
    {
        DWORD got = 0;
        // ReadFile counts in 32 bits, so a large request goes in parts of at most 1 GiB: 2.5 GiB
        // takes three passes.
        const auto wanted = static_cast<DWORD> (std::min<juce::int64> (numBytes - done, 1 << 30));

        if (ReadFile (handle, static_cast<char*> (destination) + done, wanted, &got, nullptr) == FALSE)
            return -1;

        if (got == 0)
            break;

        done += got;
    }

    return done;
}

bool LockedFile::truncate()
{
    return SetEndOfFile (handle) != FALSE;
}

juce::int64 LockedFile::getPosition()
{
    // Moving by zero from the current place changes nothing and reports where that is.
    LARGE_INTEGER position {};
    return SetFilePointerEx (handle, {}, &position, FILE_CURRENT) != FALSE ? position.QuadPart : -1;
}

bool LockedFile::setPosition (juce::int64 newPosition)
{
    LARGE_INTEGER position {};
    position.QuadPart = newPosition;
    return SetFilePointerEx (handle, position, nullptr, FILE_BEGIN) != FALSE;
}

bool LockedFile::write (const void* data, size_t numBytes)
{
    for (size_t done = 0; done < numBytes;)
    {
        DWORD written = 0;
        const auto part = static_cast<DWORD> (std::min<size_t> (numBytes - done, 1 << 30));

        // Success with no bytes written counts as a refusal too, or the loop would never end.
        // Whatever earlier passes wrote stays in the file.
        if (WriteFile (handle, static_cast<const char*> (data) + done, part, &written, nullptr) == FALSE
            || written == 0)
            return false;

        done += written;
    }

    return true;
}

#else

namespace
{
// A lock taken with flock belongs to the open file description, so two opens of the file exclude each other even
// within one process. The descriptor is closed on exec: a child that inherited it would hold the lock as well.
bool lock (int handle, bool wait)
{
    int result;

    // A signal may interrupt the wait. That is no refusal, so the lock is asked for again.
    do
        result = ::flock (handle, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);

    return result == 0;
}
} // namespace

std::pair<Claim, std::unique_ptr<LockedFile>> LockedFile::createNew (const juce::File& file,
                                                                     [[maybe_unused]] NewFileOptions options)
{
    const auto handle = ::open (file.getFullPathName().toRawUTF8(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);

    if (handle < 0)
        return { errno == EEXIST ? Claim::taken : Claim::failed, nullptr };

    // Whoever looks at the file in the moment before this finds it empty. One that holds it then lets go soon.
    if (! lock (handle, true))
    {
        ::close (handle);
        // This call made the file, so it also removes it: left behind, it would make the next
        // attempt at the name answer taken.
        std::ignore = file.deleteFile();
        return { Claim::failed, nullptr };
    }

    #if JUCE_LINUX
    // The flag only takes while the file is still empty. Elsewhere the room kept is enough.
    if (int flags = 0; options.withoutCopyOnWrite && ioctl (handle, FS_IOC_GETFLAGS, &flags) == 0)
    {
        flags |= FS_NOCOW_FL;
        std::ignore = ioctl (handle, FS_IOC_SETFLAGS, &flags);
    }

    // Comes after the flag, because this gives the file its blocks and its size: getSize then
    // reports reservedBytes while the position is still 0. Where the system refuses, the file
    // still counts as made, only without the room.
    if (options.reservedBytes > 0)
        std::ignore = fallocate (handle, 0, 0, static_cast<off_t> (options.reservedBytes));
    #endif

    return { Claim::made, std::unique_ptr<LockedFile> (new LockedFile (handle)) };
}

std::unique_ptr<LockedFile> LockedFile::tryOpen (const juce::File& file)
{
    const auto handle = ::open (file.getFullPathName().toRawUTF8(), O_RDWR | O_CLOEXEC);

    if (handle < 0)
        return nullptr;

    // Does not wait as createNew does: a lock held elsewhere gives null at once.
    if (! lock (handle, false))
    {
        ::close (handle);
        return nullptr;
    }

    return std::unique_ptr<LockedFile> (new LockedFile (handle));
}

LockedFile::~LockedFile()
{
    // Closing the last descriptor of the open file lets go of the lock.
    ::close (handle);
}

juce::int64 LockedFile::getSize()
{
    struct stat status;
    return fstat (handle, &status) == 0 ? static_cast<juce::int64> (status.st_size) : -1;
}

juce::int64 LockedFile::read (void* destination, juce::int64 numBytes)
{
    juce::int64 done = 0;

    while (done < numBytes)
    {
        const auto got =
            ::read (handle, static_cast<char*> (destination) + done, static_cast<size_t> (numBytes - done));

        // An interrupted read has taken nothing, so the next pass asks for the same bytes again.
        if (got < 0 && errno == EINTR)
            continue;

        if (got < 0)
            return -1;

        if (got == 0)
            break;

        done += got;
    }

    return done;
}

bool LockedFile::truncate()
{
    // ftruncate wants a length and ignores the handle's position, so that is looked up first, and
    // a failed lookup (-1) never reaches it.
    const auto position = getPosition();
    return position >= 0 && ftruncate (handle, static_cast<off_t> (position)) == 0;
}

juce::int64 LockedFile::getPosition()
{
    return static_cast<juce::int64> (lseek (handle, 0, SEEK_CUR));
}

bool LockedFile::setPosition (juce::int64 newPosition)
{
    return lseek (handle, static_cast<off_t> (newPosition), SEEK_SET) == static_cast<off_t> (newPosition);
}

bool LockedFile::write (const void* data, size_t numBytes)
{
    for (size_t done = 0; done < numBytes;)
    {
        const auto written = ::write (handle, static_cast<const char*> (data) + done, numBytes - done);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        done += static_cast<size_t> (written);
    }

    return true;
}

#endif
} // namespace omb
