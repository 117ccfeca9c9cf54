#pragma once

#include "dsp/control/Glide.h"

/** How the dovix plays a C while it folds notes into one octave. */
enum class LowC
{
    none,    ///< Like any other note.
    jump,    ///< An octave down, at a fixed frequency.
    gliding, ///< An octave down, reached by the glide.
};

/** Hz of the fundamental without wrap: three octaves below the note. */
float getUnwrappedDovixFrequency (float pitch) noexcept;

/** Hz of the fundamental with wrap. A glide across the fold jumps by an octave. */
float getWrappedDovixFrequency (float pitch, LowC) noexcept;

/** Follows the keyboard's glide in octaves from one folded note straight to the next, so that it never jumps. */
class DovixGlide
{
public:
    /** Hz of the fundamental for this chunk. The pitch is the keyboard's, with bend and tuning. */
    float track (float pitch, const GlideSnapshot&, LowC) noexcept;

    /** The next note is reached without a glide. */
    void reset() noexcept { glideStarted = false; }

    /** Whether the last track was still on its way. */
    bool isGliding() const noexcept { return gliding; }

private:
    bool glideStarted = false, gliding = false;
    float lastGlideTarget = 0.0f, lastGlideProgress = 0.0f;
    double glideStartLog2 = 0.0, glideCurrentLog2 = 0.0;
};
