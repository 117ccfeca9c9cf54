/*
 * Counts heap calls by standing in for the allocation functions: malloc and its kin on the GNU C
 * library, operator new and delete there and on Windows. Each replacement notes the call in a
 * counter of its thread, which moves only while a watch lives there, and passes the request on to
 * the underlying allocator. A watch remembers the counter at its start and reports the difference.
 * It has to be created, read and destroyed on one thread, as each step uses the counters of the
 * thread it runs on.
 */
#include "tests/support/AllocationWatch.h"

#include <cerrno>
#include <cstdlib>
#include <new>

// The sanitizers bring allocators of their own. Only the GNU C library lets a program take over malloc for the shared
// libraries as well; operator new and delete can be replaced everywhere.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    #define BRONTAL_WATCH_NEW 0
    #define BRONTAL_WATCH_MALLOC 0
#elif defined(__GLIBC__)
    // __GLIBC__ is defined by the library's own headers, so the includes have to stand above these
    // tests.
    #define BRONTAL_WATCH_NEW 1
    #define BRONTAL_WATCH_MALLOC 1
#elif defined(_WIN32)
    #define BRONTAL_WATCH_NEW 1
    #define BRONTAL_WATCH_MALLOC 0
    #include <malloc.h>
#else
    // Nothing is replaced here: both queries return false and a count stays at 0.
    #define BRONTAL_WATCH_NEW 0
    #define BRONTAL_WATCH_MALLOC 0
#endif

namespace
{
// Plain values, which the executable keeps in its static thread storage, so that reading them never allocates.
thread_local int watches = 0;
// Never reset, because living watches hold earlier values of it.
thread_local int calls = 0;

inline void noteCall() noexcept
{
    if (watches > 0)
        ++calls;
}
} // namespace

// Watches can nest: if an outer one begins at 0 and sees 3 calls before an inner one begins, 2
// further calls make the inner count 2 and the outer 5.
AllocationWatch::AllocationWatch() : before (calls)
{
    ++watches;
}

AllocationWatch::~AllocationWatch()
{
    --watches;
}

int AllocationWatch::count() const
{
    return calls - before;
}

bool AllocationWatch::watchesNew()
{
    return BRONTAL_WATCH_NEW != 0;
}

bool AllocationWatch::watchesMalloc()
{
    return BRONTAL_WATCH_MALLOC != 0;
}

#if BRONTAL_WATCH_MALLOC

    // The C library's own allocator, behind the public names that this file takes over for the whole program: exported,
    // so that the shared libraries call them too.
    #define BRONTAL_EXPORTED __attribute__ ((visibility ("default")))

extern "C"
{
    // Calling these instead of the public names keeps the replacements from calling themselves.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    BRONTAL_EXPORTED void* malloc (size_t size) noexcept
    {
        noteCall();
        return __libc_malloc (size);
    }

    BRONTAL_EXPORTED void* calloc (size_t count, size_t size) noexcept
    {
        noteCall();
        return __libc_calloc (count, size);
    }

    BRONTAL_EXPORTED void* realloc (void* block, size_t size) noexcept
    {
        // Counts as one call, even when the block has to move.
        noteCall();
        return __libc_realloc (block, size);
    }

    BRONTAL_EXPORTED void free (void* block) noexcept
    {
        if (block != nullptr)
            noteCall();

        __libc_free (block);
    }

    BRONTAL_EXPORTED void* memalign (size_t alignment, size_t size) noexcept
    {
        noteCall();
        return __libc_memalign (alignment, size);
    }

    BRONTAL_EXPORTED void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        noteCall();
        return __libc_memalign (alignment, size);
    }

    BRONTAL_EXPORTED int posix_memalign (void** result, size_t alignment, size_t size) noexcept
    {
        noteCall();

        // The alignment has to be a power of two no smaller than a pointer: 32 & 31 is 0 and
        // passes, 24 & 23 is 16 and fails. The error is the return value, and *result stays as it
        // was.
        if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        auto* block = __libc_memalign (alignment, size);

        if (block == nullptr)
            return ENOMEM;

        *result = block;
        return 0;
    }
}

namespace
{
// Goes below the replaced malloc, as allocate has already noted the call and it would count twice.
// The default alignment of 0 leads to plain malloc, 64 to memalign.
void* takeFromHeap (std::size_t size, std::size_t alignment)
{
    return alignment > alignof (std::max_align_t) ? __libc_memalign (alignment, size) : __libc_malloc (size);
}

// One function frees both kinds of block, so the alignment plays no part.
void giveBackToHeap (void* block, std::size_t) noexcept
{
    __libc_free (block);
}
} // namespace

#elif BRONTAL_WATCH_NEW

namespace
{
// What operator new would have used, as malloc itself is not watched here.
void* takeFromHeap (std::size_t size, std::size_t alignment)
{
    return alignment > alignof (std::max_align_t) ? _aligned_malloc (size, alignment) : std::malloc (size);
}

// A block from _aligned_malloc has to go to _aligned_free and any other to free, so this condition
// must match the one in takeFromHeap.
void giveBackToHeap (void* block, std::size_t alignment) noexcept
{
    if (alignment > alignof (std::max_align_t))
        _aligned_free (block);
    else
        std::free (block);
}
} // namespace

#endif

#if BRONTAL_WATCH_NEW

namespace
{
void* allocate (std::size_t size, std::size_t alignment = 0)
{
    noteCall();

    // A new handler may make memory available, so each return from it leads to another try. The
    // call was noted before the loop, so retries add nothing to the count.
    for (;;)
    {
        // malloc (0) may return null, which would pass for a failure here, while operator new has
        // to return a valid pointer even for size 0.
        if (auto* block = takeFromHeap (size == 0 ? 1 : size, alignment))
            return block;

        if (auto handler = std::get_new_handler())
            handler();
        else
            throw std::bad_alloc();
    }
}

void release (void* block, std::size_t alignment = 0) noexcept
{
    if (block != nullptr)
        noteCall();

    giveBackToHeap (block, alignment);
}
} // namespace

// clang-format off
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocate (size, static_cast<std::size_t> (alignment)); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocate (size, static_cast<std::size_t> (alignment)); }

// Going through allocate keeps the new handler in play. Everything is caught, since an exception
// leaving a noexcept function would end the program.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try { return allocate (size, static_cast<std::size_t> (alignment)); } catch (...) { return nullptr; }
}

void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try { return allocate (size, static_cast<std::size_t> (alignment)); } catch (...) { return nullptr; }
}

void operator delete (void* block) noexcept { release (block); }
void operator delete[] (void* block) noexcept { release (block); }
void operator delete (void* block, std::size_t) noexcept { release (block); }
void operator delete[] (void* block, std::size_t) noexcept { release (block); }
void operator delete (void* block, std::align_val_t alignment) noexcept { release (block, static_cast<std::size_t> (alignment)); }
void operator delete[] (void* block, std::align_val_t alignment) noexcept { release (block, static_cast<std::size_t> (alignment)); }
void operator delete (void* block, std::size_t, std::align_val_t alignment) noexcept { release (block, static_cast<std::size_t> (alignment)); }
void operator delete[] (void* block, std::size_t, std::align_val_t alignment) noexcept { release (block, static_cast<std::size_t> (alignment)); }
// The language calls the nothrow forms of delete when a constructor throws after a nothrow new.
void operator delete (void* block, const std::nothrow_t&) noexcept { release (block); }
void operator delete[] (void* block, const std::nothrow_t&) noexcept { release (block); }
void operator delete (void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept { release (block, static_cast<std::size_t> (alignment)); }
void operator delete[] (void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept { release (block, static_cast<std::size_t> (alignment)); }
// clang-format on

#endif
