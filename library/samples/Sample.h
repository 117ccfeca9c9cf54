#pragma once

#include "core/common/Relaxed.h"
#include "library/samples/AudioAnalyzer.h"
#include "library/samples/CycleAnalysis.h"
#include "library/samples/SampleInfo.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <array>
#include <mutex>

/** A sample in memory, shared by the sample manager, the sampler and the editor.

    Its audio never changes once it is loaded. Any thread may use it; the audio thread only what is noexcept.
*/
class OMB_Sample
{
public:
    /** The frames that follow numSamples, so that an interpolating reader may look ahead. */
    static constexpr int numGuardFrames = 4;

    /** Reads at most maxSeconds of the first two channels. A file without a usable rate or length gives no audio. */
    OMB_Sample (const juce::String& nameOfFile, juce::AudioFormatReader&, double maxSeconds, const juce::String& path);

    bool hasAudio() const noexcept { return numSamples > 0; }

    OMB_SampleInfo getInfo() const;
    void setInfo (const OMB_SampleInfo&);

    /** The record's midiNote as a number. Retuning the sample leaves it alone. */
    int getRecordedNote() const noexcept { return recordedNote; }

    int getRootNote() const noexcept { return rootNote; }
    double getRootFrequency() const noexcept { return rootFrequency; }

    /** Tunes the sample to the note's tempered frequency, or to a measured one. */
    void setRootNote (int note) noexcept;
    void setRootNote (int note, double hertz) noexcept;

    /** Makes the cycle analyses, the first time that it is called. */
    void analyseCycles();

    /** The analysis whose start is shifted by that many cycles, or the unshifted one where there is no such.

        Null for a sample without audio, and until the sample has been put into the sampler.
    */
    const omb::CycleAnalysis::Ptr& getCycleAnalysis (int shift = 0) const noexcept;

    /** A preset's reference to this sample. */
    std::unique_ptr<juce::XmlElement> createXml() const;

    const juce::String fileName;
    const double sampleRate;
    const int numSamples;

    /** One or two channels of numSamples + numGuardFrames finite frames; no channel without audio. */
    const juce::AudioBuffer<float> audio;

    /** Of the first channel, in ascending order. */
    const std::vector<ZeroCrossing> zeroCrossings;
    const std::vector<float> zeroCrossingPositions;

    omb::Relaxed<bool> noPitchDetected;

private:
    mutable std::mutex infoLock;
    OMB_SampleInfo info;

    omb::Relaxed<int> recordedNote, rootNote;
    omb::Relaxed<double> rootFrequency;

    std::mutex analysisLock;
    std::atomic<bool> analysed { false };
    omb::CycleAnalysis::Ptr cycleAnalysis;
    std::array<omb::CycleAnalysis::Ptr, 2 * omb::CycleAnalysis::maxShift + 1> shiftedAnalyses;
};
