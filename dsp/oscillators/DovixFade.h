#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Takes Dovix II out smoothly for notes that are too high, and decides how it comes back. */
class DovixFade
{
public:
    /** What the oscillator is to do with a chunk. */
    enum class Action
    {
        play,
        staySilent,
        playFromNoteStart, ///< A new note brings it back, at once and in full.
        resynchronise      ///< It comes back in the middle of a note: see keepWaiting and fadeIn.
    };

    void reset (double sampleRate) noexcept;

    /** Ends any fade or wait, at full level. */
    void open() noexcept;

    Action beginChunk (bool mute, bool envelopeRunning, bool noteStarts) noexcept;

    /** Whether to spend this chunk in silence too. The first always is, as the synth publishes its new pitch only
        after it; more are while a lock is awaited, up to a limit.
    */
    bool keepWaiting (bool awaitsLock, int numSamples) noexcept;

    void fadeIn() noexcept;

    void apply (float* samples, int numSamples) noexcept;

private:
    Action fadeOut (bool envelopeRunning) noexcept;

    juce::SmoothedValue<float> fade { 1.0f };
    bool waiting = false; ///< Silent, until a note that is low enough.
    int waitedSamples = 0, waitLimit = 0;
};
