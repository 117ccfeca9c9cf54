#pragma once

#include "core/monitors/SampleFifo.h"

#include <juce_dsp/juce_dsp.h>
#include <juce_graphics/juce_graphics.h>

#include <atomic>

/** Turns a stream of mono audio into a smoothed magnitude spectrum, on a thread of its own.

    The audio thread pushes samples and the message thread asks for the curve. It is built for float samples.
*/
template <typename Sample>
class Analyser : public juce::Thread
{
public:
    /** The octaves that a curve spreads over the width of its bounds. */
    static constexpr float numOctaves = 10.0f;

    /** Frames are 2 ^ fftOrder samples long. */
    explicit Analyser (int fftOrder);
    ~Analyser() override;

    /** Starts afresh from silence and runs the thread. Not while samples are being pushed. */
    void prepareForSampleRate (int fifoSize, Sample newSampleRate);

    /** Audio thread. Takes the first channel, or nothing when there is no room for all of it. */
    void pushSamples (const juce::AudioBuffer<Sample>& block) noexcept;

    /** Whether the spectrum has changed since the last call. */
    bool checkForNewData() noexcept { return newDataAvailable.exchange (false); }

    /** A line through every bin, from minFrequency at the left edge, with 0 dB at the top and -80 dB at the bottom.
        Bins outside the bounds are left to clipping. */
    void buildSpectrumPath (juce::Path&, juce::Rectangle<float> bounds, float minFrequency) const;

private:
    static constexpr int numAveragedFrames = 4;

    void run() override;
    void analyseFrame();
    Sample getAverageMagnitude (int bin) const;

    const juce::dsp::FFT fft;
    const int frameSize = fft.getSize();
    const int numBins = frameSize / 2;
    juce::dsp::WindowingFunction<Sample> window;
    std::vector<Sample> fftBuffer;
    omb::SampleFifo fifo;

    juce::CriticalSection pathLock; ///< Guards the three members below.
    Sample sampleRate = 0;
    juce::AudioBuffer<Sample> averager; ///< The latest frames, a channel each. Their sum is the mean.
    int averagerIndex = 0;

    std::atomic<bool> newDataAvailable { false };
};

extern template class Analyser<float>;
