#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

/** Plays one short clip, once, on top of the instrument's output.

    Clips are made and freed by the thread that sets them. The audio thread only renders, and skips a block rather
    than wait.
*/
class OMB_SamplePreviewPlayer
{
public:
    /** Plays the start of a file: at most 20 seconds, and that long when seconds is not positive. */
    void loadFile (const juce::File&, double seconds);

    /** Plays a copy of the start of a buffer. */
    void setClip (const juce::AudioBuffer<float>& source, double sampleRate, double seconds);

    void stop() { publish (nullptr); }

    /** Audio thread. Adds to the first two channels. */
    void renderNextBlock (juce::AudioBuffer<float>& output, int numFrames, double hostSampleRate) noexcept;

private:
    struct Clip
    {
        juce::AudioBuffer<float> audio;
        double clipSampleRate;
    };

    void publish (std::unique_ptr<const Clip>);

    juce::SpinLock lock;
    std::unique_ptr<const Clip> clip;
    double playPosition = 0.0; ///< In the clip's frames.
};
