/*
 * Stands in front of the C library's mutex, write, rename and link calls for the whole program,
 * and notes what a watched thread does with mutexes and files. The notes lie in a record of each
 * thread's own, which the calls fill only while a watch is open there and which LockWatch reads
 * back. The write, rename and link calls also ask diskFaults first whether they are to fail.
 * Without the GNU C library, or under the address or thread sanitizer, the calls are not taken
 * over and the record stays empty.
 */
#include "tests/support/LockWatch.h"

#include "tests/support/DiskFaults.h"

#include <algorithm>
#include <array>

#if ! defined(__SANITIZE_ADDRESS__) && ! defined(__SANITIZE_THREAD__) && defined(__GLIBC__)
    #define BRONTAL_WATCH_LOCKS 1
    #include <atomic>
    #include <dlfcn.h>
    #include <pthread.h>
    #include <sys/stat.h>
    #include <unistd.h>
#else
    #define BRONTAL_WATCH_LOCKS 0
#endif

namespace
{
/** A few mutexes, each once. Plain storage, so that the calls below never allocate or lock. */
struct MutexSet
{
    void add (const void* mutex) noexcept
    {
        // The search covers only the part in use. Once 64 mutexes are in, further ones are
        // dropped, as the storage cannot grow.
        if (std::find (items.begin(), items.begin() + size, mutex) == items.begin() + size && size < items.size())
            items[size++] = mutex;
    }

    std::vector<const void*> toVector() const { return std::vector<const void*> (items.begin(), items.begin() + size); }

    std::array<const void*, 64> items {};
    size_t size = 0;
};

struct ThreadWatch
{
    int watches = 0, writes = 0;
    MutexSet waited, heldWhileWriting;

    // What the thread took while watched and has not given back, once for each time it took it.
    std::array<const void*, 64> held {};
    size_t numHeld = 0;

    void took (const void* mutex) noexcept
    {
        if (numHeld < held.size())
            held[numHeld++] = mutex;
    }

    void gaveBack (const void* mutex) noexcept
    {
        // Searches from the newest entry and closes the gap with the order kept: of A, B, C,
        // giving back B leaves A, C. A mutex that was taken before the watch began is not found,
        // and nothing changes.
        for (auto index = numHeld; index-- > 0;)
            if (held[index] == mutex)
            {
                std::copy (held.begin() + index + 1, held.begin() + numHeld, held.begin() + index);
                --numHeld;
                return;
            }
    }

    void wrote() noexcept
    {
        ++writes;

        // Copies what is held at this moment into the set, so a mutex stays noted after it has
        // been given back.
        for (size_t index = 0; index < numHeld; ++index)
            heldWhileWriting.add (held[index]);
    }
};

thread_local ThreadWatch current;
} // namespace

LockWatch::LockWatch()
{
    // Only the outermost watch starts afresh; one made inside it adds to the same notes. The count
    // belongs to the thread, so a watch must end on the thread that made it.
    if (current.watches == 0)
        current = {};

    ++current.watches;
}

LockWatch::~LockWatch()
{
    --current.watches;
}

bool LockWatch::works()
{
    return BRONTAL_WATCH_LOCKS != 0;
}

std::vector<const void*> LockWatch::waitedFor() const
{
    return current.waited.toVector();
}

std::vector<const void*> LockWatch::heldWhileWriting() const
{
    return current.heldWhileWriting.toVector();
}

int LockWatch::writes() const
{
    return current.writes;
}

#if BRONTAL_WATCH_LOCKS

namespace
{
using MutexCall = int (*) (pthread_mutex_t*);

/** The C library's own call of that name, which the one below stands in front of. */
template <std::atomic<MutexCall>& call>
int callLibrary (const char* name, pthread_mutex_t* mutex) noexcept
{
    // Relaxed order is enough: threads that get here together look up the same name and store the
    // same address.
    auto function = call.load (std::memory_order_relaxed);

    if (function == nullptr)
    {
        // RTLD_NEXT skips this program's own definition. Calling the function by its plain name
        // would lead back into the one below without end.
        function = reinterpret_cast<MutexCall> (dlsym (RTLD_NEXT, name));
        call.store (function, std::memory_order_relaxed);
    }

    return function (mutex);
}

// One for each call, as the template argument picks the pointer to use. They are null before any
// code runs, so a lock taken during start-up already finds them ready for the lookup.
std::atomic<MutexCall> libraryLock, libraryTryLock, libraryUnlock;
} // namespace

// The public names, which this file takes over for the whole program.
extern "C"
{
    // The C library's second name for write, which reaches the real call without a lookup.
    ssize_t __write (int, const void*, size_t);

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        const auto result = callLibrary<libraryLock> ("pthread_mutex_lock", mutex);

        if (current.watches > 0)
        {
            // Noted even if the mutex was free, since a plain lock may wait whether or not it did
            // this time. Only a lock that succeeded counts as held.
            current.waited.add (mutex);

            if (result == 0)
                current.took (mutex);
        }

        return result;
    }

    int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
    {
        const auto result = callLibrary<libraryTryLock> ("pthread_mutex_trylock", mutex);

        // Not a wait, but a mutex won this way counts as held during writes like any other.
        if (current.watches > 0 && result == 0)
            current.took (mutex);

        return result;
    }

    int pthread_mutex_unlock (pthread_mutex_t* mutex) noexcept
    {
        if (current.watches > 0)
            current.gaveBack (mutex);

        return callLibrary<libraryUnlock> ("pthread_mutex_unlock", mutex);
    }

    ssize_t write (int file, const void* data, size_t size)
    {
        // A refused write returns before it is noted, so it is missing from writes and
        // heldWhileWriting. The wait of a slow disk also happens in here, while the caller still
        // holds its locks.
        if (diskFaults::refusesWrite (file, size))
            return -1;

        struct stat status;

        if (current.watches > 0 && fstat (file, &status) == 0 && S_ISREG (status.st_mode))
            current.wrote();

        return __write (file, data, size);
    }

    // Where renames fail, both ways of renaming without replacing do, as on a file system that has neither.
    int renameat2 (int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
    {
        using Rename = int (*) (int, const char*, int, const char*, unsigned int);
        // Looked up once, at the first call, and kept for later ones.
        static const auto library = reinterpret_cast<Rename> (dlsym (RTLD_NEXT, "renameat2"));

        if (diskFaults::refusesRename())
            return -1;

        return library (fromFolder, from, toFolder, to, flags);
    }

    int link (const char* from, const char* to) noexcept
    {
        using Link = int (*) (const char*, const char*);
        static const auto library = reinterpret_cast<Link> (dlsym (RTLD_NEXT, "link"));

        if (diskFaults::refusesRename())
            return -1;

        return library (from, to);
    }
}

#endif
