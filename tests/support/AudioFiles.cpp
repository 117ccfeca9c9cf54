/*
 * Turns signals into audio files through JUCE's own formats, and into samples by writing such a
 * file and reading it back.
 */
#include "tests/support/AudioFiles.h"

#include "library/samples/Sample.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

// Needs at least one channel, all as long as the first, and an extension that one of JUCE's basic
// formats handles.
juce::File writeAudioFile (const juce::File& file, const std::vector<Signal>& channels, double sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto& format = *formats.findFormatForFileExtension (file.getFileExtension());

    file.getParentDirectory().createDirectory();
    // A JUCE file stream appends to an existing file, so old contents would stay in front of the
    // new.
    file.deleteFile();

    // The writer takes the stream over.
    const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        file.createOutputStream().release(), sampleRate, static_cast<unsigned> (channels.size()),
        format.getPossibleBitDepths().getLast(), {}, 0));

    std::vector<const float*> pointers;

    for (const auto& channel : channels)
        pointers.push_back (channel.data());

    pointers.push_back (nullptr);

    EXPECT_TRUE (writer != nullptr
                 && writer->writeFromFloatArrays (pointers.data(), static_cast<int> (channels.size()),
                                                  static_cast<int> (channels.front().size())));
    // The writer is destroyed as the function returns, which completes the header and closes the
    // file before the caller can open it.
    return file;
}

juce::File writeToneFile (const juce::File& file, double hertz, double seconds, double sampleRate)
{
    const auto length = juce::roundToInt (seconds * sampleRate);
    return writeAudioFile (file, { makeSine (hertz, sampleRate, length, 0.5) }, sampleRate);
}

std::shared_ptr<OMB_Sample> makeSample (const std::vector<Signal>& channels, int rootNote, double sampleRate)
{
    constexpr double maxSeconds = 20.0;

    // Declared before the reader and so destroyed after it, once the file is no longer open.
    const TemporaryFolder folder;
    const auto file = writeAudioFile (folder / "sample.wav", channels, sampleRate);
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));

    auto sample = std::make_shared<OMB_Sample> (file.getFileName(), *reader, maxSeconds, file.getFullPathName());
    auto info = sample->getInfo();
    // The note is kept twice, as text in the info and as a number in the sample, so both are set.
    info.midiNote = juce::String (rootNote);
    sample->setInfo (info);
    sample->setRootNote (rootNote);
    return sample;
}
