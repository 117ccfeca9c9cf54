#pragma once

#include <span>
#include <vector>

struct ZeroCrossing
{
    float position;           ///< The last frame before the crossing.
    float normalisedPosition; ///< The same, as a share of all the frames.
    bool rising;              ///< From below zero to zero or above.
};

/** Finds the places where a sample can be cut without a click. Any thread. */
struct OMB_AudioAnalyzer
{
    /** In ascending order. */
    static std::vector<ZeroCrossing> findZeroCrossings (std::span<const float> frames);

    /** Carries a dragged point on, in the direction of the drag, to the next crossing or to the sample's edge.

        All positions are normalised. Without crossings the point stays where it was dragged to.
    */
    static float snapToZeroCrossing (std::span<const float> crossingPositions, float previous, float dragged);
};
