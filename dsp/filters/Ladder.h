#pragma once

#include "dsp/common/SoftClip.h"

/** One channel of a four-stage transistor ladder, which is stepped twice for every sample.

    The resonance comes from all four stages, but the output is a two-pole response taken from the first two.
*/
class Ladder
{
public:
    enum class Mode
    {
        lowPass = 0,
        bandPass = 1,
        highPass = 2
    };

    /** What stays the same for a chunk. */
    struct Settings
    {
        Mode mode;
        double resonance;    ///< The gain of the feedback; the ladder oscillates from about 4.
        double compensation; ///< From resonanceCompensation.
    };

    /** The coefficient that tunes the ladder to a cutoff. */
    static float cutoffToCoefficient (float hertz, float inverseSampleRate) noexcept;

    /** The factor on the feedback that evens out the resonance across the range of the cutoff. */
    static float resonanceCompensation (float hertz) noexcept;

    float halfStep (double input, double coefficient, const Settings& settings) noexcept
    {
        // Half of the input goes round the loop too, which keeps the bass as the resonance rises.
        const auto stageInput = (0.5 * input - feedback) * settings.resonance * settings.compensation + input;
        const auto lastStage4 = stage4;

        stage1 += (padeSoftClip (stageInput * scale) - padeSoftClip (stage1 * scale)) * coefficient;
        stage2 += (stage1 - stage2) * coefficient * scale;
        stage3 += (stage2 - stage3) * coefficient * scale;
        stage4 += (stage3 - stage4) * coefficient * scale;
        feedback = padeSoftClip ((stage4 + lastStage4) * 0.5 - feedbackBias);

        return static_cast<float> (tap (settings.mode, stageInput));
    }

private:
    /** Brings a signal down to the size at which the first stage's transistors see it. */
    static constexpr double scale = 0.00005f;

    /** Makes the clipping of the feedback lopsided. */
    static constexpr double feedbackBias = 0.1;

    double tap (Mode mode, double stageInput) const noexcept
    {
        if (mode == Mode::lowPass)
            return stage2;

        return mode == Mode::bandPass ? 2.0 * stage1 - 2.0 * stage2 : stageInput - 2.0 * stage1 + stage2;
    }

    double feedback = 0.0, stage1 = 0.0, stage2 = 0.0, stage3 = 0.0, stage4 = 0.0;
};
