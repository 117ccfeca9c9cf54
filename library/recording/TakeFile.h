#pragma once

#include "library/folders/LockedFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

/** The file of one take: a 24-bit stereo WAV that has a header from the moment it is made, and that its maker holds
    until the take is complete, so that no other instance mends it meanwhile.

    The header of a take under way counts no audio. Completing the take gives it the count of the whole frames that
    reached the disk; a take cut off by a crash gets it at the next start, from mendLeftOver.

    One thread at a time uses a take's file: the message thread makes it, the writer thread fills and completes it.
*/
class TakeFile
{
public:
    /** The most frames that a take holds. A WAV header counts the file's bytes after its first eight in 32 bits, so
        with the header's own 104 bytes a take ends short of 4 GiB: 715,827,866 frames, 62 minutes at 192 kHz. */
    static juce::int64 getLongestTake();

    /** Makes the file under the first free name in the folder like the one given, never over another file. None
        when it cannot be made. */
    static std::unique_ptr<TakeFile> create (const juce::File& folder, const juce::String& fileName, double rate);

    /** Lets go of the file as it is. */
    ~TakeFile();

    const juce::File& getFile() const noexcept { return file; }

    /** The rate of the sound, if it is not the one that the file was made with. Before the first frames. */
    void setRate (double rate);

    /** Appends frames, up to the longest take. False once the disk has refused them or there is no room left. */
    bool write (const float* left, const float* right, int numFrames);

    juce::int64 getFramesWritten() const noexcept { return framesWritten; }

    /** Gives the header the whole frames that reached the disk, up to those that were written, cuts off a frame that
        is there in part, and lets go of the file. The number of frames kept, or -1 when the header cannot be written.
     */
    juce::int64 complete();

    /** Deletes the file. */
    void remove();

    /** Once complete: moves the file to the first free name like that one beside it, never over another file.
        Whether it moved; where it did not, it keeps the name it had. */
    bool moveTo (const juce::String& fileName);

    enum class Mend
    {
        none,    ///< Not a take of ours, one that another handle holds, or one whose header is right.
        mended,  ///< Its header now counts the whole frames that it holds.
        removed, ///< It held no audio.
        failed
    };

    /** For a take that a process left without completing it: mends its header to the whole frames that it holds, or
        removes it when it holds none. Only a file whose header is the one that takes are made with, and one that no
        other handle holds. The header of a take from before headers were written at once is all zeros, and without
        its rate only a take that holds nothing can be told: it is removed. */
    static Mend mendLeftOver (const juce::File&);

private:
    TakeFile (juce::File, std::unique_ptr<omb::LockedFile>, juce::MemoryBlock header, double rate);

    bool writeHeader (juce::int64 frames);

    juce::File file;
    std::unique_ptr<omb::LockedFile> stream;
    std::unique_ptr<juce::AudioFormatWriter> wav; ///< Writes into the stream, past the header.
    juce::MemoryBlock header;                     ///< Of an empty take; the audio follows it.
    double rate;
    juce::int64 framesWritten = 0;
    bool refused = false;

    JUCE_DECLARE_NON_COPYABLE (TakeFile)
};
