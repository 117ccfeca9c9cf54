/*
 * Turns the start of a file or buffer into a two-channel clip and mixes it into the output at the
 * host's sample rate. A decoded file takes the same path as a buffer: it is copied, faded at its
 * end and swapped in under the lock that also guards the play position. Input too short or
 * unreadable returns before that swap, so the earlier clip stays.
 */
#include "library/samples/SamplePreviewPlayer.h"

#include "library/samples/AudioReading.h"

namespace
{
constexpr int numClipChannels = 2;
constexpr int minClipLength = 2;
constexpr double fadeOutSeconds = 0.01;
constexpr float previewGain = 0.7f;

// Compares as doubles before the cast, so a huge product cannot overflow int. Zero, negative and
// NaN give 0.
int limitFrames (double wanted, int available)
{
    return wanted > 0.0 ? static_cast<int> (std::min (wanted, static_cast<double> (available))) : 0;
}
} // namespace

void OMB_SamplePreviewPlayer::loadFile (const juce::File& file, double seconds)
{
    if (! file.existsAsFile())
        return;

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        return;

    seconds = seconds > 0.0 ? std::min (seconds, omb::maxSampleSeconds) : omb::maxSampleSeconds;

    if (const auto length = omb::countFrames (*reader, seconds); length >= minClipLength)
        setClip (omb::readFrames (*reader, length), reader->sampleRate, seconds);
}

void OMB_SamplePreviewPlayer::setClip (const juce::AudioBuffer<float>& source, double sampleRate, double seconds)
{
    const auto length = limitFrames (sampleRate * seconds, source.getNumSamples());

    if (length < minClipLength || source.getNumChannels() == 0)
        return;

    juce::AudioBuffer<float> audio (numClipChannels, length);

    // A mono source fills both sides from its one channel.
    for (int channel = 0; channel < numClipChannels; ++channel)
        audio.copyFrom (channel, 0, source, std::min (channel, source.getNumChannels() - 1), 0, length);

    // Avoids a click at the end: 441 frames at 44100 Hz, or the whole clip if that is shorter.
    if (const auto fadeLength = limitFrames (sampleRate * fadeOutSeconds, length); fadeLength > 0)
        audio.applyGainRamp (length - fadeLength, fadeLength, 1.0f, 0.0f);

    publish (std::make_unique<const Clip> (Clip { std::move (audio), sampleRate }));
}

void OMB_SamplePreviewPlayer::publish (std::unique_ptr<const Clip> newClip)
{
    // The old clip leaves in the argument, so it is freed after the lock has been released.
    const juce::SpinLock::ScopedLockType guard (lock);
    clip.swap (newClip);
    playPosition = 0.0;
}

void OMB_SamplePreviewPlayer::renderNextBlock (juce::AudioBuffer<float>& output, int numFrames,
                                               double hostSampleRate) noexcept
{
    const juce::SpinLock::ScopedTryLockType guard (lock);

    if (! guard.isLocked() || clip == nullptr || hostSampleRate <= 0.0)
        return;

    // A 44100 Hz clip on a 48000 Hz host moves 0.91875 frames per output frame. At position 1.8375
    // the output is 0.1625 of frame 1 plus 0.8375 of frame 2.
    const auto step = clip->clipSampleRate / hostSampleRate;
    const auto lastFrame = clip->audio.getNumSamples() - 1;
    const auto numChannels = std::min (output.getNumChannels(), numClipChannels);

    // Stopping before the last frame keeps frames[1] inside the clip.
    for (int i = 0; i < numFrames && playPosition < lastFrame; ++i, playPosition += step)
    {
        const auto index = static_cast<int> (playPosition);
        const auto fraction = static_cast<float> (playPosition - index);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto* frames = clip->audio.getReadPointer (channel, index);
            output.addSample (channel, i, (fraction * frames[1] + (1.0f - fraction) * frames[0]) * previewGain);
        }
    }
}
