#include "dsp/oscillators/DovixRenderers.h"

#include <algorithm>

namespace
{
constexpr PerPartial<float> harmonics { 1.0f, 2.0f, 3.0f, 4.0f };
constexpr PerPartial<double> optimisedOffsets { 0.0, 1.1780972450961713, 4.123340357836599, 1.570796326794895 };
} // namespace

void ClassicDovixRenderer::render (const DovixChunk& chunk, bool restartsOnNote) noexcept
{
    std::fill_n (chunk.mix, chunk.numSamples, 0.0f);

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
    {
        const auto polarity = partial == 0 ? -1.0f : 1.0f;
        auto& sine = sines[partial];
        sine.beginChunk (harmonics[partial] * chunk.frequency, chunk.inverseSampleRate);

        for (int i = 0; i < chunk.numSamples; ++i)
        {
            if (restartsOnNote && chunk.noteStartsAt (i))
                sine.restart();

            const auto value = sine.next();
            chunk.negatedSines[partial][i] = -value;
            chunk.mix[i] += polarity * value * chunk.levels[partial][i];
        }
    }
}

void ClassicDovixRenderer::setFundamentalPhase (double phase) noexcept
{
    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
        sines[partial].phase = static_cast<float> (std::fmod (harmonics[partial] * phase, omb::shortTwoPi));
}

void Dovix2Renderer::render (const DovixChunk& chunk, LockInfo lock, OnNote onNote, Alignment alignment) noexcept
{
    const auto freeStep = chunk.frequency * omb::twoPi * chunk.inverseSampleRate;
    PerPartial<bool> atNyquist;

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
        atNyquist[partial] = harmonics[partial] * chunk.frequency * chunk.inverseSampleRate >= 0.5f;

    for (int i = 0; i < chunk.numSamples; ++i)
    {
        if (onNote != OnNote::carryOn && chunk.noteStartsAt (i))
        {
            resetPhases (alignment);
            onNote = OnNote::restart;
            lock.correcting = false;
        }

        const auto sum = renderSample (chunk, i, atNyquist);
        chunk.mix[i] = onNote == OnNote::restartFromSilence ? 0.0f : sum;

        masterPhase += lock.correctStep (freeStep, masterPhase, i);

        if (masterPhase >= omb::twoPi)
            masterPhase = omb::wrapAngle (masterPhase);
    }
}

float Dovix2Renderer::renderSample (const DovixChunk& chunk, int sample, const PerPartial<bool>& atNyquist) noexcept
{
    auto sum = 0.0f;

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
    {
        const auto polarity = partial == 0 && isFundamentalInverted() ? -1.0f : 1.0f;
        const auto value =
            atNyquist[partial] ? partials[partial].skip() : partials[partial].next (getPhaseOf (partial));
        chunk.negatedSines[partial][sample] = -value;
        sum += polarity * value * chunk.levels[partial][sample];
    }

    return sum;
}

void Dovix2Renderer::resetPhases (Alignment alignment) noexcept
{
    offsetsOptimised = alignment.optimisePhase;
    masterPhase = alignment.lockToSynth && isFundamentalInverted() ? std::numbers::pi : 0.0;

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
    {
        const auto offset = offsetsOptimised ? optimisedOffsets[partial] : 0.0;
        partials[partial] = { offset, static_cast<float> (std::sin (offset)), offset == 0.0 };
    }
}

void Dovix2Renderer::jumpTo (double phase) noexcept
{
    masterPhase = omb::wrapAngle (phase);

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
    {
        partials[partial].lastSine = static_cast<float> (std::sin (getPhaseOf (partial)));
        partials[partial].started = true;
    }
}

double Dovix2Renderer::getPhaseOf (std::size_t partial) const noexcept
{
    return harmonics[partial] * masterPhase + partials[partial].offset;
}

float Dovix2Renderer::Partial::next (double phase) noexcept
{
    const auto sine = static_cast<float> (std::sin (phase));
    started = started || sine == 0.0f || (sine > 0.0f) != (lastSine > 0.0f);
    lastSine = sine;
    return started ? sine : 0.0f;
}

float Dovix2Renderer::Partial::skip() noexcept
{
    started = offset == 0.0;
    return 0.0f;
}
