#pragma once

#include "library/folders/SafeFiles.h"

#include <memory>
#include <utility>

namespace omb
{
/** A file that one handle alone writes for as long as it is open: another handle that asks for it through here, in
    this process or another, is refused until this one closes. On Linux that is flock's lock; on Windows the handle
    shares no writing. Any one thread may use it.

    Writes go straight to the system: nothing is buffered, and a write that the system takes in part is carried on
    until it refuses. A process that ends in any way lets go of its files.
*/
class LockedFile : public juce::OutputStream
{
public:
    /** Creates the file only where there is none, so that two writers that pick one name never share a file, and holds
        it from its first moment. */
    static std::pair<Claim, std::unique_ptr<LockedFile>> createNew (const juce::File&, NewFileOptions = {});

    /** Opens an existing file to read and write it, unless another handle holds it or it cannot be opened. */
    static std::unique_ptr<LockedFile> tryOpen (const juce::File&);

    ~LockedFile() override;

    juce::int64 getSize();

    /** Reads from the position on, as much as there is up to the size given; the number read, or -1. */
    juce::int64 read (void* destination, juce::int64 numBytes);

    /** Cuts the file off at its position. */
    bool truncate();

    void flush() override {}
    juce::int64 getPosition() override;
    bool setPosition (juce::int64) override;
    bool write (const void*, size_t) override;

private:
#if JUCE_WINDOWS
    using Handle = void*;
#else
    using Handle = int;
#endif

    explicit LockedFile (Handle);

    const Handle handle;

    JUCE_DECLARE_NON_COPYABLE (LockedFile)
};
} // namespace omb
