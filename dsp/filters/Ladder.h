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
    [[gnu::always_inline]] DoublePair halfStep (DoublePair input, DoublePair coefficient,
                                                const Settings& settings) noexcept
    {
        // Half of the input goes round the loop too, which keeps the bass as the resonance rises.
        const auto loopGain = settings.resonance * settings.compensation;
        const auto inputGain = 1.0 + 0.5 * loopGain;
        const auto stageInput = inputGain * input - loopGain * feedback;

        // The scale is taken into the gains, so that the step need not wait for it.
        const auto scaled = (inputGain * scale) * input - (loopGain * scale) * feedback;

        if (scaled.isWithin (largestFractionInput)) [[likely]]
            stepByFractions (scaled, coefficient);
        else
            stepPlainly (scaled, coefficient);

        return tap (settings.mode, stageInput);
    }

private:
    /** Brings a signal down to the size at which the transistors see it. */
    static constexpr double scale = 0.00005f;

    /** Makes the clipping of the feedback lopsided. */
    static constexpr double feedbackBias = 0.1;

    /** Up to here the products of a step by fractions stay far from overflowing, even with the stages as full as
        the largest float input can make them. A louder input takes the plain step. */
    static constexpr double largestFractionInput = 1.0e6;

    /** The soft clip of a value given as a numerator over a denominator, itself as a numerator over a denominator:
        x (x² + 27) / (9x² + 27) with x = n / d. */
    struct Fraction
    {
        DoublePair numerator, denominator;

        static Fraction softClip (DoublePair n, DoublePair d) noexcept
        {
            const auto nSquared = n * n, dSquared27 = 27.0 * (d * d);
            return { n * (nSquared + dSquared27), d * (9.0 * nSquared + dSquared27) };
        }
    };

    /** The step as the circuit has it, with a division for each of its three soft clips. */
    [[gnu::always_inline]] void stepPlainly (DoublePair scaledInput, DoublePair coefficient) noexcept
    {
        const auto g = coefficient * scale;
        const auto gSquared = g * g;
        const auto kept = 1.0 - g;
        const auto stage1 = stage1Numerator / stage1Denominator;

        const auto coasted1 = stage1 - coefficient * padeSoftClip (stage1 * scale);
        const auto coasted2 = kept * stage2 + g * coasted1;
        const auto coasted3 = kept * stage3 + g * coasted2;
        const auto coasted4 = kept * stage4 + g * coasted3;

        const auto drive = coefficient * padeSoftClip (scaledInput);

        // The mean of the last stage before and after this step is what goes back.
        const auto toStage4 = gSquared * g * drive;
        feedback = padeSoftClip (0.5 * (stage4 + coasted4 + toStage4) - feedbackBias);

        stage1Numerator = coasted1 + drive;
        stage1Denominator = 1.0;
        stage2 = coasted2 + g * drive;
        stage3 = coasted3 + gSquared * drive;
        stage4 = coasted4 + toStage4;
    }

    /** The same step, but each soft clip whose input is a quotient is worked out as one fraction, so that the step
        waits for two divisions where it would wait for four: stage 1 is kept as a numerator over the denominator of
        the drive that last reached it, and the feedback's input is formed over the denominator of this drive. */
    [[gnu::always_inline]] void stepByFractions (DoublePair scaledInput, DoublePair coefficient) noexcept
    {
        const auto g = coefficient * scale;
        const auto gSquared = g * g;
        const auto kept = 1.0 - g;

        // stage1 − coefficient × clip (stage1 × scale), with stage1 = n / d; the clip's share is g n f / (d e).
        const auto n = stage1Numerator, d = stage1Denominator;
        const auto scaledSquared = (n * scale) * (n * scale), dSquared27 = 27.0 * (d * d);
        const auto e = 9.0 * scaledSquared + dSquared27, f = scaledSquared + dSquared27;
        const auto coasted1 = n * (e - g * f) / (d * e);
        const auto coasted2 = kept * stage2 + g * coasted1;
        const auto coasted3 = kept * stage3 + g * coasted2;
        // The same as the plain step's, but waiting for the first stage only once.
        const auto coasted4 = kept * (stage4 + g * (stage3 + g * stage2)) + gSquared * g * coasted1;

        // The drive is the coefficient times p / q, the soft clip of the scaled input.
        const auto clipped = Fraction::softClip (scaledInput, 1.0);
        const auto p = clipped.numerator, q = clipped.denominator;
        const auto drive = coefficient * p / q;

        // The mean of the last stage before and after this step is what goes back.
        const auto toStage4 = gSquared * g * drive;
        const auto rest = 0.5 * (stage4 + coasted4) - feedbackBias;
        const auto fed = Fraction::softClip (rest * q + (0.5 * gSquared * g * coefficient) * p, q);
        feedback = fed.numerator / fed.denominator;

        stage1Numerator = coasted1 * q + coefficient * p;
        stage1Denominator = q;
        stage2 = coasted2 + g * drive;
        stage3 = coasted3 + gSquared * drive;
        stage4 = coasted4 + toStage4;
    }

    DoublePair tap (Mode mode, DoublePair stageInput) const noexcept
    {
        if (mode == Mode::lowPass)
            return stage2;

        const auto stage1 = stage1Numerator / stage1Denominator;
        return mode == Mode::bandPass ? 2.0 * (stage1 - stage2) : stageInput - 2.0 * stage1 + stage2;
    }

    DoublePair feedback, stage1Numerator, stage1Denominator { 1.0 }, stage2, stage3, stage4;
};
