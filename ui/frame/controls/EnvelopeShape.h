#pragma once

#include "dsp/control/Envelope.h"

#include <juce_graphics/juce_graphics.h>

/** The picture of an envelope. Attack, decay and release each take up to a quarter of the width, and the sustain
    always ends at three quarters.
*/
struct EnvelopeShape
{
    enum Handle : std::size_t
    {
        attack,
        decay,
        sustain,
        release
    };

    static constexpr std::array handles { attack, decay, sustain, release };
    static constexpr float handleRadius = 5.0f;

    juce::Rectangle<float> plot;
    std::array<float, handles.size()> values {}; ///< Normalised, by handle.

    juce::Path createCurve() const;
    juce::Point<float> getCentre (Handle) const;
    bool isNear (Handle, juce::Point<float>) const;

    /** The value to which a drag to that point sets a handle. */
    float valueAt (Handle, juce::Point<float>) const;

    /** Where on the curve a running envelope is. */
    juce::Point<float> locate (Envelope::Stage, float level) const;

private:
    /** A ramp that slows as it nears its end. */
    struct Segment
    {
        float startX, endX, startLevel, endLevel;

        float xAt (float progress) const { return juce::jmap (progress, startX, endX); }
        float levelAt (float progress) const;
        float xOfLevel (float level) const;
    };

    Segment getAttack() const;
    Segment getDecay() const;
    Segment getRelease() const;

    float getQuarter() const { return plot.getWidth() / 4.0f; }
    float yOf (float level) const { return plot.getY() + (1.0f - level) * plot.getHeight(); }
};
