/*
 * Turns a chunk's frequency and levels into four partials and their mix. The classic renderer
 * steps four separate recurrences, while Dovix II derives the partials from one master phase,
 * which a lock may nudge, and splits the chunk into stretches where a note restarts that phase.
 * Both collect their waves first and pass them to writePartials, which applies the levels.
 */
#include "dsp/oscillators/DovixRenderers.h"

#include "dsp/common/ChunkMaths.h"

#include <algorithm>

namespace
{
constexpr PerPartial<float> harmonics { 1.0f, 2.0f, 3.0f, 4.0f };
constexpr PerPartial<double> optimisedOffsets { 0.0, 1.1780972450961713, 4.123340357836599, 1.570796326794895 };

/** Writes the waves of the partials, and their mix, to a stretch of the chunk. */
void writePartials (const DovixChunk& chunk, const PerPartial<ChunkSamples>& waves, int start, int length,
                    bool invertsFundamental) noexcept
{
    auto* mix = chunk.mix + start;
    std::fill_n (mix, length, 0.0f);

    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
    {
        // Concerns the mix only: the ports get each partial negated whatever the polarity.
        const auto polarity = partial == 0 && invertsFundamental ? -1.0f : 1.0f;
        const auto* levels = chunk.levels[partial] + start;
        auto* negated = chunk.negatedSines[partial] + start;

        for (int i = 0; i < length; ++i)
        {
            negated[i] = -waves[partial][i];
            mix[i] += polarity * waves[partial][i] * levels[i];
        }
    }
}
} // namespace

void ClassicDovixRenderer::render (const DovixChunk& chunk, bool restartsOnNote) noexcept
{
    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
        sines[partial].beginChunk (harmonics[partial] * chunk.frequency, chunk.inverseSampleRate);

    // The four share one loop, so that each works while the others wait for their last sample.
    PerPartial<ChunkSamples> waves;
    auto running = sines;

    for (int i = 0; i < chunk.numSamples; ++i)
    {
        if (restartsOnNote && chunk.noteStartsAt (i))
            for (auto& sine : running)
                sine.restart();

        for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
            waves[partial][i] = running[partial].next();
    }

    // Carries the phases over; without this the next chunk would start from the old ones again.
    sines = running;
    writePartials (chunk, waves, 0, chunk.numSamples, true);
}

void ClassicDovixRenderer::setFundamentalPhase (double phase) noexcept
{
    // At a phase of 4 the second partial gets 8 - twoPi, about 1.72, which keeps it aligned with
    // the fundamental.
    for (std::size_t partial = 0; partial < numDovixPartials; ++partial)
        sines[partial].phase = static_cast<float> (std::fmod (harmonics[partial] * phase, omb::shortTwoPi));
}

void Dovix2Renderer::render (const DovixChunk& chunk, LockInfo lock, OnNote onNote, Alignment alignment) noexcept
{
    int start = 0;

    for (int i = 0; i < chunk.numSamples && (onNote.restarts || onNote.fromSilence); ++i)
    {
        if (! chunk.noteStartsAt (i))
            continue;

        // With a start at sample 20 of 64, samples 0 to 19 keep the old phases and 20 to 63 get
        // the new. A start at sample 0 gives an empty stretch.
        renderStretch (chunk, lock, start, i - start);

        if (onNote.fromSilence)
            std::fill_n (chunk.mix, i, 0.0f);

        resetPhases (alignment);
        onNote.fromSilence = false;
        // The target was computed for the phase before the restart, and following it would drag
        // the new phase away for the rest of the chunk.
        lock.correcting = false;
        start = i;
    }

    renderStretch (chunk, lock, start, chunk.numSamples - start);
}

/** Renders samples among which the phases do not restart. */
void Dovix2Renderer::renderStretch (const DovixChunk& chunk, LockInfo lock, int start, int length) noexcept
{
    const auto freeStep = chunk.frequency * omb::twoPi * chunk.inverseSampleRate;
    std::array<double, maxChunkSize> phases;

    for (int i = 0; i < length; ++i)
    {
        phases[i] = masterPhase;
        // The lock counts from the start of the chunk, not of the stretch, hence start + i.
        masterPhase += lock.correctStep (freeStep, masterPhase, start + i);

        if (masterPhase >= omb::twoPi)
            masterPhase = omb::wrapAngle (masterPhase);
    }

    PerPartial<ChunkSamples> waves;

    for (std::size_t k = 0; k < numDovixPartials; ++k)
    {
        // At 48 kHz a fundamental of 6 kHz gives 0.5 for the fourth partial, which is skipped, and
        // 0.375 for the third, which plays.
        if (harmonics[k] * chunk.frequency * chunk.inverseSampleRate >= 0.5f)
        {
            partials[k].skip (waves[k].data(), length);
            continue;
        }

        omb::computeSines (phases.data(), harmonics[k], partials[k].offset, waves[k].data(), length);
        partials[k].awaitZeroCrossing (waves[k].data(), length);
    }

    writePartials (chunk, waves, start, length, isFundamentalInverted());
}

void Dovix2Renderer::resetPhases (Alignment alignment) noexcept
{
    // Has to be set first, as isFundamentalInverted reads it in the next line.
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
    // The offsets stay as they are, since the lock's phase was computed for the present polarity.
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

void Dovix2Renderer::Partial::awaitZeroCrossing (float* sines, int numSamples) noexcept
{
    if (numSamples == 0)
        return;

    // Read before the loop can overwrite the last sample with 0, which would lose its sign for the
    // next stretch.
    const auto wasPositive = std::exchange (lastSine, sines[numSamples - 1]) > 0.0f;

    for (int i = 0; i < numSamples && ! started; ++i)
    {
        // After a lastSine of 0.9, the samples 0.5, 0.1, -0.3 become 0, 0, -0.3.
        started = sines[i] == 0.0f || (sines[i] > 0.0f) != wasPositive;

        if (! started)
            sines[i] = 0.0f;
    }
}

void Dovix2Renderer::Partial::skip (float* sines, int numSamples) noexcept
{
    // A partial with an offset has to wait for a zero crossing again once it drops below the
    // limit; one without may sound at once.
    started = offset == 0.0;
    std::fill_n (sines, numSamples, 0.0f);
}
