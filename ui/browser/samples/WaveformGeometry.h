#pragma once

#include <juce_core/juce_core.h>

/** The part of a sample that the waveform view shows, in seconds, and how the mouse moves it. */
struct WaveformRange
{
    static WaveformRange whole (float seconds) { return { seconds, 0.0f, seconds, 1.0f }; }

    /** From 0.001 to 1; 1 for a range that makes no sense. */
    double getVisibleFraction() const;

    /** Between a place in the sample, from 0 to 1, and its pixel in a view of that width. */
    float positionToX (float position, float viewWidth) const;
    float xToPosition (float x, float viewWidth) const;

    /** The left edge of the 2-pixel play cursor at a place in the sample. The scroll counts in whole pixels. */
    int playCursorX (float position, float viewWidth) const;

    /** After a sideways turn of the wheel. The range keeps its length, and stops at either end of the sample. */
    WaveformRange scrolled (float wheelDeltaX, float momentum) const;

    /** After one step of a drag, in pixels. Down zooms in around the anchor, a fraction of the view; sideways pans. */
    WaveformRange dragged (int deltaX, int deltaY, float anchor) const;

    bool operator== (const WaveformRange&) const = default;

    float total = 1.0f, start = 0.0f, end = 0.0f;
    float zoom = 1.0f; ///< The visible fraction of the sample.
};

/** How stretch mode lays a sample out: the attack as it is, then the steady body longer or shorter. In seconds. */
struct StretchLayout
{
    double stretchTime (double time) const { return time <= split ? time : (time - split) * ratio + split; }
    double getLength() const { return stretchTime (bodyEnd); }

    bool operator== (const StretchLayout&) const = default;

    double split = 0.0, bodyEnd = 0.0, ratio = 1.0;
};
