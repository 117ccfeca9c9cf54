#pragma once

#include <cstddef>
#include <cstdint>

/** While one of these lives, every write to a file, on any thread, that would take the file past the limit writes
    nothing and fails with ENOSPC, as a full btrfs does; other file systems write short first.

    It works where LockWatch does, which takes over the program's write calls.
*/
class FullDisk
{
public:
    explicit FullDisk (std::int64_t fileLimitBytes);
    ~FullDisk();

    static bool works();
};

/** While one of these lives, every write to a file, on any thread, first waits that long, as a busy disk makes it. */
class SlowDisk
{
public:
    explicit SlowDisk (int millisecondsPerWrite);
    ~SlowDisk();

    static bool works();
};

/** While one of these lives, a rename that must not replace another file fails, as on a file system that can neither
    rename that way nor make links. */
class NoRenames
{
public:
    NoRenames();
    ~NoRenames();

    static bool works();
};

namespace diskFaults
{
/** For the write call that LockWatch stands in front of: waits as a slow disk would, and says whether a full one
    refuses the write, with errno set. Allocates nothing. */
bool refusesWrite (int file, std::size_t size) noexcept;

/** For the rename and link calls that LockWatch stands in front of, with errno set. */
bool refusesRename() noexcept;
} // namespace diskFaults
