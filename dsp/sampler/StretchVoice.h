#pragma once

#include "dsp/sampler/SamplePatch.h"
#include "library/samples/CycleAnalysis.h"

#include <optional>

/** The exponent of the stretch length that holds a note for as long as it lasts. */
constexpr int stretchHoldExponent = 4;

/** The step of the normalised stretch length: -3 to 3, and then stretchHoldExponent. */
int stretchLengthExponent (float normalisedLength) noexcept;

/** How many times its recorded length the sustained part lasts: 1/8 to 8, and 4 while holding. */
double stretchTempoFactor (int exponent) noexcept;

/** The shift of the start cycle that the normalised stretch split asks for. */
int stretchSplitShift (float normalisedSplit) noexcept;

/** Plays a sample cycle by cycle, on two clocks: a phase that runs through a cycle at the wanted pitch, and a
    position that moves from cycle to cycle at a pace of its own. Audio thread.
*/
struct StretchVoice
{
    /** In frames per output sample. */
    struct Steps
    {
        double pitch = 0.0;
        double body = 0.0;   ///< The position's pace from the start cycle on,
        double attack = 0.0; ///< and before it.
        bool hold = false;   ///< Bounce between the analysis' loop cycles.
    };

    /** Takes over from a plain reader at that position, in phase with it. */
    void start (const omb::CycleAnalysis&, double startPosition) noexcept;

    /** One output sample. Once the cycles have run out it gives nothing, and the voice is no longer active. */
    std::optional<float> render (const omb::CycleAnalysis&, const SamplePatch& audio, const Steps&) noexcept;

    bool active = false;
    double position = 0.0;
    double phase = 0.0;
    int cycle = 0;
    int direction = 1;

private:
    void bounce (double low, double high) noexcept;
    void findCycle (const omb::CycleAnalysis&) noexcept;
};
