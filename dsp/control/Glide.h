#pragma once

#include <algorithm>
#include <cmath>

/** Where a glide stands, in pitch units without bend or tuning. */
struct GlideSnapshot
{
    float currentCv = 0.0f;
    float targetCv = 0.0f;
    float progress = 1.0f; ///< 0 to 1, shaped.
};

/** The share of its way that a glide has covered after a share of its time.

    A curve of 0.5 is a straight line; towards 0 it blends into a cubic ease-in, towards 1 into an ease-out.
*/
inline float shapeGlide (float phase, float curve) noexcept
{
    const auto cube = [] (double x) { return x * x * x; };
    const auto cubic = static_cast<float> (curve < 0.5f ? cube (phase) : 1.0 - cube (1.0f - phase));
    const auto blend = std::abs (2.0f * curve - 1.0f);
    return (1.0f - blend) * phase + blend * cubic;
}

/** A slide from one pitch to another. */
class PitchGlide
{
public:
    void start (float fromPitch, float toPitch) noexcept
    {
        glideStart = fromPitch;
        glideDelta = toPitch - fromPitch;
        glidePhase = 0.0f;
    }

    /** Moves on by one sample. */
    GlideSnapshot advance (float phaseStep, float curve) noexcept
    {
        glidePhase = std::min (glidePhase + phaseStep, 1.0f);
        const auto shaped = shapeGlide (glidePhase, curve);
        return { shaped * glideDelta + glideStart, glideStart + glideDelta, shaped };
    }

    bool hasArrived() const noexcept { return glidePhase == 1.0f; }

private:
    float glideStart = 0.0f;
    float glideDelta = 0.0f;
    float glidePhase = 0.0f;
};
