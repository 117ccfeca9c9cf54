#include "library/recording/TakeFile.h"

#include "library/folders/SafePaths.h"

#include <cstring>

namespace
{
constexpr int numChannels = 2;
constexpr int bitsPerSample = 24;
constexpr int bytesPerFrame = numChannels * bitsPerSample / 8;

// The sizes that a WAV header gives in 32 bits: the file's after its first eight bytes, and the audio's.
constexpr size_t riffSizeOffset = 4;
constexpr juce::int64 largestRiffSize = 0xffffffff;

/** Whether the header of an empty take ends with its data chunk, which is where the audio goes. */
bool endsWithDataChunk (const juce::MemoryBlock& header)
{
    const auto size = header.getSize();
    const auto* bytes = static_cast<const char*> (header.getData());
    return size > 12 && std::memcmp (bytes + size - 8, "data", 4) == 0;
}

/** The header of a take with nothing in it, as JUCE's writer makes it. Empty where the writer makes none that ends
    with its data chunk. Its size does not depend on the rate. */
juce::MemoryBlock makeEmptyHeader (double rate)
{
    juce::MemoryBlock block;
    auto header = std::make_unique<juce::MemoryOutputStream> (block, false);

    // The writer owns the stream that it is given.
    if (const std::unique_ptr<juce::AudioFormatWriter> empty (
            juce::WavAudioFormat().createWriterFor (header.get(), rate, numChannels, bitsPerSample, {}, 0));
        empty != nullptr)
        std::ignore = header.release();

    return endsWithDataChunk (block) ? block : juce::MemoryBlock();
}

const juce::MemoryBlock& getHeaderTemplate()
{
    static const auto header = makeEmptyHeader (44100.0);
    return header;
}

/** Where the rate lies in a take's header: 12 bytes into its format chunk. */
size_t getRateOffset()
{
    const auto& header = getHeaderTemplate();
    const auto* bytes = static_cast<const char*> (header.getData());

    for (size_t offset = 12; offset + 16 <= header.getSize(); ++offset)
        if (std::memcmp (bytes + offset, "fmt ", 4) == 0)
            return offset + 12;

    return 0;
}

juce::uint32 getLittleEndian (const juce::MemoryBlock& block, size_t offset)
{
    juce::uint32 field = 0;
    block.copyTo (&field, static_cast<int> (offset), sizeof (field));
    return juce::ByteOrder::swapIfBigEndian (field);
}

void putLittleEndian (juce::MemoryBlock& block, size_t offset, juce::int64 value)
{
    const auto field = juce::ByteOrder::swapIfBigEndian (static_cast<juce::uint32> (value));
    block.copyFrom (&field, static_cast<int> (offset), sizeof (field));
}

/** The header of a take that holds that many frames. */
juce::MemoryBlock countFrames (juce::MemoryBlock header, juce::int64 frames)
{
    const auto audioBytes = frames * bytesPerFrame;
    putLittleEndian (header, riffSizeOffset, static_cast<juce::int64> (header.getSize()) + audioBytes - 8);
    putLittleEndian (header, header.getSize() - 4, audioBytes);
    return header;
}

/** Cuts the file after that many frames of audio, and gives its header their count. */
bool keepFrames (omb::LockedFile& file, const juce::MemoryBlock& header, juce::int64 frames)
{
    const auto counted = countFrames (header, frames);

    return file.setPosition (static_cast<juce::int64> (header.getSize()) + frames * bytesPerFrame) && file.truncate()
           && file.setPosition (0) && file.write (counted.getData(), counted.getSize());
}

/** Whether a header is one that a take was made with, whatever its sizes say. */
bool isTakeHeader (const juce::MemoryBlock& found)
{
    const auto rateOffset = getRateOffset();

    if (rateOffset == 0 || found.getSize() != getHeaderTemplate().getSize())
        return false;

    const auto expected = makeEmptyHeader (getLittleEndian (found, rateOffset));
    return expected.getSize() == found.getSize() && countFrames (found, 0) == countFrames (expected, 0);
}

/** The take's file as the WAV writer sees it, but with the header left out, which the take writes itself: a stream
    that has failed on a full disk would refuse the header and yet let zeros through to its start. */
class AudioOnlyStream : public juce::OutputStream
{
public:
    AudioOnlyStream (omb::LockedFile& stream, juce::int64 audioStart) : file (stream), dataStart (audioStart) {}

    void flush() override {}
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        position = newPosition;
        return true;
    }

    bool write (const void* data, size_t numBytes) override
    {
        const auto skipped =
            static_cast<size_t> (std::clamp<juce::int64> (dataStart - position, 0, (juce::int64) numBytes));
        const auto audioStart = position + static_cast<juce::int64> (skipped);
        auto written = true;

        if (skipped < numBytes)
            written = (file.getPosition() == audioStart || file.setPosition (audioStart))
                      && file.write (static_cast<const char*> (data) + skipped, numBytes - skipped);

        if (written)
            position += static_cast<juce::int64> (numBytes);

        return written;
    }

private:
    omb::LockedFile& file;
    const juce::int64 dataStart;
    juce::int64 position = 0;
};
} // namespace

juce::int64 TakeFile::getLongestTake()
{
    const auto headerSize = static_cast<juce::int64> (getHeaderTemplate().getSize());
    return (largestRiffSize + 8 - headerSize) / bytesPerFrame;
}

std::unique_ptr<TakeFile> TakeFile::create (const juce::File& folder, const juce::String& fileName, double rate)
{
    auto header = makeEmptyHeader (rate);

    if (header.isEmpty())
        return nullptr;

    const auto headerSize = static_cast<juce::int64> (header.getSize());
    auto claim = omb::Claim::failed;
    std::unique_ptr<omb::LockedFile> stream;

    const auto name = omb::findFreeName (fileName,
                                         [&] (const juce::String& candidate)
                                         {
                                             // A full btrfs writes a block again only where room was kept for it.
                                             std::tie (claim, stream) = omb::LockedFile::createNew (
                                                 omb::resolveInside (folder, candidate),
                                                 { .reservedBytes = headerSize, .withoutCopyOnWrite = true });
                                             return claim != omb::Claim::taken;
                                         });

    // A take without a file of its own must never delete one.
    if (claim != omb::Claim::made)
        return nullptr;

    std::unique_ptr<TakeFile> take (
        new TakeFile (omb::resolveInside (folder, name), std::move (stream), std::move (header), rate));

    if (take->wav == nullptr || ! take->writeHeader (0))
    {
        take->remove();
        return nullptr;
    }

    return take;
}

TakeFile::TakeFile (juce::File where, std::unique_ptr<omb::LockedFile> handle, juce::MemoryBlock emptyHeader,
                    double sampleRate)
    : file (std::move (where)), stream (std::move (handle)), header (std::move (emptyHeader)), rate (sampleRate)
{
    auto audio = std::make_unique<AudioOnlyStream> (*stream, static_cast<juce::int64> (header.getSize()));

    // The writer owns its stream.
    if (auto* writer = juce::WavAudioFormat().createWriterFor (audio.get(), rate, numChannels, bitsPerSample, {}, 0))
    {
        std::ignore = audio.release();
        wav.reset (writer);
    }
}

TakeFile::~TakeFile()
{
    wav.reset();
}

void TakeFile::setRate (double newRate)
{
    if (newRate == rate || framesWritten > 0 || stream == nullptr)
        return;

    // The header's size does not depend on the rate.
    if (auto newHeader = makeEmptyHeader (newRate); newHeader.getSize() == header.getSize())
    {
        header = std::move (newHeader);
        rate = newRate;
        refused = ! writeHeader (0);
    }
}

bool TakeFile::write (const float* left, const float* right, int numFrames)
{
    const auto room = getLongestTake() - framesWritten;

    if (refused || wav == nullptr || numFrames > room)
        return false;

    const float* channels[] { left, right };
    refused = ! wav->writeFromFloatArrays (channels, numChannels, numFrames);
    framesWritten += numFrames;
    return ! refused;
}

juce::int64 TakeFile::complete()
{
    if (stream == nullptr)
        return -1;

    wav.reset();

    const auto headerSize = static_cast<juce::int64> (header.getSize());
    const auto kept =
        std::min (std::max<juce::int64> (stream->getSize() - headerSize, 0) / bytesPerFrame, framesWritten);
    const auto written = keepFrames (*stream, header, kept);

    stream.reset();
    return written ? kept : -1;
}

void TakeFile::remove()
{
    wav.reset();

    // Deleted while it is still held, so that no other instance finds it in between.
    std::ignore = file.deleteFile();
    stream.reset();
}

bool TakeFile::moveTo (const juce::String& fileName)
{
    auto moved = omb::Claim::failed;
    const auto name = omb::findFreeName (fileName,
                                         [&] (const juce::String& candidate)
                                         {
                                             moved = omb::moveToNewName (file, file.getSiblingFile (candidate));
                                             return moved != omb::Claim::taken;
                                         });

    if (moved != omb::Claim::made)
        return false;

    file = file.getSiblingFile (name);
    return true;
}

bool TakeFile::writeHeader (juce::int64 frames)
{
    const auto counted = countFrames (header, frames);
    const auto position = stream->getPosition();

    return stream->setPosition (0) && stream->write (counted.getData(), counted.getSize())
           && stream->setPosition (std::max<juce::int64> (position, static_cast<juce::int64> (counted.getSize())));
}

TakeFile::Mend TakeFile::mendLeftOver (const juce::File& take)
{
    const auto& emptyHeader = getHeaderTemplate();
    const auto headerSize = static_cast<juce::int64> (emptyHeader.getSize());
    auto stream = omb::LockedFile::tryOpen (take);

    if (stream == nullptr || emptyHeader.isEmpty())
        return Mend::none;

    const auto length = stream->getSize();
    juce::MemoryBlock found (static_cast<size_t> (headerSize), true);

    if (length < headerSize || stream->read (found.getData(), headerSize) != headerSize)
        return Mend::none;

    const auto remove = [&]
    {
        const auto removed = take.deleteFile();
        stream.reset();
        return removed ? Mend::removed : Mend::failed;
    };

    if (found == juce::MemoryBlock (static_cast<size_t> (headerSize), true))
        return length == headerSize ? remove() : Mend::none;

    if (! isTakeHeader (found))
        return Mend::none;

    const auto frames = std::min ((length - headerSize) / bytesPerFrame, getLongestTake());

    if (frames == 0)
        return remove();

    const auto mended = countFrames (found, frames);

    if (mended == found && length == headerSize + frames * bytesPerFrame)
        return Mend::none;

    return keepFrames (*stream, found, frames) ? Mend::mended : Mend::failed;
}
