#pragma once

#include "dsp/common/Delay.h"
#include "dsp/common/GainRamp.h"
#include "dsp/common/RecentInput.h"

/** Spreads a mono signal into a stereo pair and leaves its low end in the centre.

    What lies above 300 Hz is split into five bands. Each reaches one side at once and the other 18 to 30 ms later,
    and neighbouring bands take opposite sides.

    At no width the bands are not heard, and are left out. The widener keeps the input they would have had, and when
    the width is turned up it first runs them over the last 100 ms of it: every band forgets within a few
    milliseconds, and the longest echo is 30 ms long, so they come back holding what they would hold had they run all
    along.
*/
class Widener
{
public:
    static constexpr float widestAmount = 0.9f;

    /** To be followed by reset. Allocates. */
    void prepare (float sampleRate);

    /** The width fades in from nothing afterwards. */
    void reset();

    /** An amount of 0 passes the input to both sides. */
    void process (const float* input, float* left, float* right, float targetAmount, int numSamples) noexcept;

private:
    /** Transposed direct form II, in single precision. */
    struct Biquad
    {
        void setCoefficients (const std::array<float, 6>&) noexcept;
        float processSample (float) noexcept;
        Biquad withoutResidue() const noexcept;

        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        float s1 = 0.0f, s2 = 0.0f;
    };

    static constexpr size_t numBands = 5;

    template <typename Value>
    using PerBand = std::array<Value, numBands>;

    void splitIntoBands (const float* input, PerBand<ChunkSamples>& bands, int numSamples) noexcept;
    void delayBands (PerBand<ChunkSamples>& direct, PerBand<ChunkSamples>& late, int numSamples) noexcept;
    void catchUp() noexcept;

    Biquad lowCut;
    PerBand<Biquad> filters;
    PerBand<omb::Delay> delays;
    GainRamp amount;

    RecentInput<float> recentInput;
    bool isResting = false;
};
