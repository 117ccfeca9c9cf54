#pragma once

#include "ui/browser/samples/WaveformGeometry.h"

#include <juce_graphics/juce_graphics.h>

/** What can be dragged on the waveform. */
enum class SampleMark
{
    none,
    start,
    end,
    loopStart,
    loopEnd,
    wholeLoop
};

/** The sampler's playback points, and the geometry of their marks. Positions run from 0 to 1 over the sample. */
struct SamplePoints
{
    /** In pixels: the height of the row of flags and of the loop bar below it, and the reach of a mark either side. */
    static constexpr float handleSize = 10.0f;

    /** Where the fade-in ends and where the fade-out begins. */
    float getFadeInPosition() const { return start + fadeIn * (end - start); }
    float getFadeOutPosition() const;

    /** The cross-fade plays audio from before the loop, so it is never longer than what lies there. */
    float getCrossfadeLength() const { return std::min (loopStart, crossfade * (loopEnd - loopStart)); }

    SampleMark findMarkAt (juce::Point<int>, const WaveformRange&, float viewWidth) const;

    /** A loop moved as a whole: pushed back between the start and the end, at the same length. */
    juce::Range<float> confineLoop (juce::Range<float> wanted) const;

    float start = 0.0f, end = 1.0f;
    float fadeIn = 0.0f, fadeOut = 0.9f;
    bool looping = false;
    float loopStart = 0.0f, loopEnd = 1.0f, crossfade = 0.0f;

    /** Stretch mode plays the whole sample, and has no start and end marks. */
    bool stretching = false;
};
