/*
 * Collects samples from the audio thread in a FIFO, transforms them in overlapping frames on its
 * own thread and keeps the latest magnitudes for drawing. The FIFO needs no lock, so the audio
 * thread never waits for the transform or the drawing. The path lock is shared only by the
 * analysing thread and the callers that prepare the analyser or build a curve.
 */
#include "core/monitors/Analyser.h"

namespace
{
constexpr float floorDecibels = -80.0f;
constexpr int waitForEver = -1;

// Waking this thread would cost the audio thread a lock, so it looks for samples itself: often while frames keep
// coming, and seldom once they have stopped, as they do when the editor closes.
constexpr int busyPollMilliseconds = 10;
constexpr int idlePollMilliseconds = 100;
// Thirty empty polls of 10 ms keep the thread alert for about 300 ms after the last frame.
constexpr int emptyPollsBeforeIdle = 30;
} // namespace

template <typename Sample>
Analyser<Sample>::Analyser (int fftOrder)
    : juce::Thread ("OMB_Spectrum"), fft (fftOrder),
      window ((size_t) frameSize, juce::dsp::WindowingFunction<Sample>::hamming, true),
      fftBuffer (2 * (size_t) frameSize), averager (numAveragedFrames, numBins)
{
    averager.clear();
}

template <typename Sample>
Analyser<Sample>::~Analyser()
{
    // The thread must end before the members that run() uses are destroyed.
    stopThread (waitForEver);
}

// The FIFO holds one sample less than its size, so fifoSize must exceed the frame size or no frame
// ever becomes ready: frames of 2048 need at least 2049.
template <typename Sample>
void Analyser<Sample>::prepareForSampleRate (int fifoSize, Sample newSampleRate)
{
    // Resizing replaces the ring that run() reads, so the thread has to be stopped first.
    stopThread (waitForEver);
    fifo.resize (fifoSize);

    {
        const juce::ScopedLock lock (pathLock);
        sampleRate = newSampleRate;
        averager.clear();
    }

    startThread();
}

template <typename Sample>
void Analyser<Sample>::pushSamples (const juce::AudioBuffer<Sample>& block) noexcept
{
    if (block.getNumChannels() > 0 && block.getNumSamples() > 0)
        fifo.push (block.getReadPointer (0), block.getNumSamples());
}

template <typename Sample>
void Analyser<Sample>::run()
{
    int busyPollsLeft = 0;

    while (! threadShouldExit())
    {
        if (fifo.getNumReady() >= frameSize)
        {
            analyseFrame();
            busyPollsLeft = emptyPollsBeforeIdle;
        }
        else
        {
            // Stopping the thread wakes it from this wait, so even the long poll does not delay
            // shutdown.
            wait (busyPollsLeft > 0 ? busyPollMilliseconds : idlePollMilliseconds);
            busyPollsLeft = juce::jmax (0, busyPollsLeft - 1);
        }
    }
}

template <typename Sample>
void Analyser<Sample>::analyseFrame()
{
    std::fill (fftBuffer.begin(), fftBuffer.end(), Sample {});
    fifo.peek ({ fftBuffer.data(), (size_t) frameSize });
    fifo.discard (frameSize / 2); // Frames overlap by half.

    // Only the first half of the buffer holds samples. The transform needs the second half as
    // working space.
    window.multiplyWithWindowingTable (fftBuffer.data(), (size_t) frameSize);
    fft.performFrequencyOnlyForwardTransform (fftBuffer.data(), true);

    // A full-scale sine measures numBins in its bin.
    const auto scale = Sample (1) / (Sample) (numBins * numAveragedFrames);

    const juce::ScopedLock lock (pathLock);
    // Each frame is stored at a quarter of its level. With 2048 samples there are 1024 bins and
    // the scale is 1/4096, so a full-scale sine adds 0.25 a frame and reaches 1, or 0 dB, after
    // four.
    averager.copyFrom (averagerIndex, 0, fftBuffer.data(), numBins, scale);
    averagerIndex = (averagerIndex + 1) % numAveragedFrames;
    newDataAvailable = true;
}

// The caller must hold pathLock.
template <typename Sample>
Sample Analyser<Sample>::getAverageMagnitude (int bin) const
{
    Sample sum = 0;

    for (int frame = 0; frame < numAveragedFrames; ++frame)
        sum += averager.getSample (frame, bin);

    return sum;
}

template <typename Sample>
void Analyser<Sample>::buildSpectrumPath (juce::Path& path, juce::Rectangle<float> bounds, float minFrequency) const
{
    path.clear();
    path.preallocateSpace (8 + 3 * numBins);

    const juce::ScopedLock lock (pathLock);
    const auto octaveWidth = bounds.getWidth() / numOctaves;

    const auto getPoint = [&] (int bin)
    {
        const auto frequency = sampleRate * (float) bin / (float) frameSize;
        // Bin 0 has no logarithm and is put at the left edge. With a minimum of 20 Hz, 40 Hz lies
        // one octave in and 20480 Hz at the right edge.
        const auto octave = frequency > 0.01f ? std::log2 (frequency / minFrequency) : 0.0f;
        const auto decibels = juce::Decibels::gainToDecibels (getAverageMagnitude (bin), floorDecibels);

        return juce::Point { bounds.getX() + octaveWidth * octave,
                             juce::jmap (decibels, floorDecibels, 0.0f, bounds.getBottom(), bounds.getY()) };
    };

    path.startNewSubPath (getPoint (0));

    for (int bin = 0; bin < numBins; ++bin)
        path.lineTo (getPoint (bin));
}

// The member bodies are visible only here, so another sample type would need its own
// instantiation, and a FIFO that carries it.
template class Analyser<float>;
