#pragma once

#include "dsp/common/DoublePair.h"
#include "dsp/common/SoftClip.h"

/** A four-stage transistor ladder for each of two channels, stepped twice for every sample.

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

    /** Each stage moves towards the one before it by the share g, and the first through the curve of its
        transistors.

        Taken one after the other, the stages would all wait for the feedback of the last step, and that wait is the
        voice's largest cost. So they first coast as if nothing came in, and are then given their part of the input.
    */
    DoublePair halfStep (DoublePair input, DoublePair coefficient, const Settings& settings) noexcept
    {
        const auto g = coefficient * scale;
        const auto gSquared = g * g;
        const auto kept = 1.0 - g;

        const auto coasted1 = stage1 - coefficient * padeSoftClip (stage1 * scale);
        const auto coasted2 = kept * stage2 + g * coasted1;
        const auto coasted3 = kept * stage3 + g * coasted2;
        const auto coasted4 = kept * stage4 + g * coasted3;

        // Half of the input goes round the loop too, which keeps the bass as the resonance rises.
        const auto loopGain = settings.resonance * settings.compensation;
        const auto stageInput = (1.0 + 0.5 * loopGain) * input - loopGain * feedback;
        const auto drive = coefficient * padeSoftClip (stageInput * scale);

        // The mean of the last stage before and after this step is what goes back.
        const auto toStage4 = gSquared * g * drive;
        feedback = padeSoftClip (0.5 * (stage4 + coasted4 + toStage4) - feedbackBias);

        stage1 = coasted1 + drive;
        stage2 = coasted2 + g * drive;
        stage3 = coasted3 + gSquared * drive;
        stage4 = coasted4 + toStage4;

        return tap (settings.mode, stageInput);
    }

private:
    /** Brings a signal down to the size at which the transistors see it. */
    static constexpr double scale = 0.00005f;

    /** Makes the clipping of the feedback lopsided. */
    static constexpr double feedbackBias = 0.1;

    DoublePair tap (Mode mode, DoublePair stageInput) const noexcept
    {
        if (mode == Mode::lowPass)
            return stage2;

        return mode == Mode::bandPass ? 2.0 * (stage1 - stage2) : stageInput - 2.0 * stage1 + stage2;
    }

    DoublePair feedback, stage1, stage2, stage3, stage4;
};
