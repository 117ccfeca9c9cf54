/*
 * Turns a gate signal into an envelope and writes it twice: scaled by a smoothed level, and as a
 * second signal that passes through a 5 ms delay line. The controls are read once per chunk. If
 * nothing would move, one sample is computed and repeated; otherwise advance works through the
 * whole chunk and carries the envelope and gain on to the next. The stage and value reached are
 * then published for isRunning and getDisplayValue.
 */
#include "dsp/control/ADSR.h"

#include "dsp/common/ChunkMaths.h"

namespace
{
constexpr float delaySeconds = 0.005f;

float getSamplerEnvelope (const Envelope& envelope, float level) noexcept
{
    const auto isAttacking = envelope.getStage() == Envelope::Stage::attack;
    // After the attack, a level of 0.8, a sustain of 0.5 and a value of 0.5 give 0.2. The level is
    // the control's own, not the smoothed gain.
    return isAttacking ? level : level * envelope.getSmoothedSustain() * envelope.getValue();
}
} // namespace

OMB_ADSR::OMB_ADSR() : OMB_Module_DSP ({ ModuleType::adsr, "ADSR", 1, 2, 6 }), delay (delaySeconds)
{
    reset();
}

void OMB_ADSR::prepareModule()
{
    delay.prepare (sampleRate);
}

void OMB_ADSR::reset()
{
    envelope.reset (normalised (Slot::sustain));
    smoothedLevel = normalised (Slot::level);
    publishState();
    clearOutputs();
    // Also empties the delay line, so that nothing from before the reset comes out later.
    prepareModule();
}

void OMB_ADSR::process (int numSamples)
{
    const auto* gates = readInput (In::gate, numSamples);
    auto* direct = writeOutput (Out::envelope);
    auto* delayed = writeOutput (Out::delayed);

    const auto shape = readShape();
    const auto level = normalised (Slot::level);
    const auto numComputed = isAtRest (gates, numSamples, shape, level) ? 1 : numSamples;

    // A smoothing that has arrived at its control stays there for the whole chunk.
    if (envelope.getSmoothedSustain() == shape.sustain && smoothedLevel == level)
        advance<true> (gates, direct, delayed, shape, level, numComputed);
    else
        advance<false> (gates, direct, delayed, shape, level, numComputed);

    omb::holdLast (direct, numComputed, numSamples);
    omb::holdLast (delayed, numComputed, numSamples);

    // Runs even when the envelope is at rest, because the line may still hold earlier, different
    // values. It needs the chunk completed by holdLast first.
    delay.process (delayed, delayed, numSamples);
    publishState();
}

template <bool smoothingHasArrived>
void OMB_ADSR::advance (const float* gates, float* direct, float* delayed, const Envelope::Shape& shape, float level,
                        int numSamples) noexcept
{
    const auto shapesSampler = samplerEnvelopeMode.get();

    // Copies, which stay in registers: for all the compiler knows, writing a sample could change a member.
    auto running = envelope;
    auto gain = smoothedLevel;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gate = toGate (gates[i]);

        // Comes before lastDelayedInput is overwritten below, so a new note picks up the value of
        // the sample before it.
        if (gate == Gate::start)
            noteStartLevel = shapesSampler ? lastDelayedInput : 1.0f;

        if constexpr (! smoothingHasArrived)
            gain = Envelope::smooth (gain, level);

        direct[i] = running.advance<smoothingHasArrived> (gate, shape) * gain;
        delayed[i] = lastDelayedInput = shapesSampler ? getSamplerEnvelope (running, level) : direct[i];
    }

    envelope = running;
    smoothedLevel = gain;
}

Envelope::Shape OMB_ADSR::readShape() noexcept
{
    return { .attack = attackCoefficient (real (Slot::attack), sampleRate),
             .decay = decayCoefficient (real (Slot::decay), sampleRate),
             .release = releaseCoefficient (real (Slot::release), sampleRate),
             .sustain = normalised (Slot::sustain),
             .startsFromZero = isZeroResetOn() };
}

/** Under a steady gate, a step that changes nothing is followed by a chunk of such steps. */
bool OMB_ADSR::isAtRest (const float* gates, int numSamples, const Envelope::Shape& shape, float level) const noexcept
{
    // The step is tried on a copy, so the real envelope does not move here.
    auto next = envelope;
    next.advance (toGate (gates[0]), shape);

    // The scan of the gates comes last, so a chunk in which the envelope or the level still moves
    // is spared it.
    return next == envelope && Envelope::smooth (smoothedLevel, level) == smoothedLevel
           && omb::isSteady (gates, numSamples);
}

void OMB_ADSR::publishState() noexcept
{
    state = envelope.getStage();
    lastValue = envelope.getValue();
}

bool OMB_ADSR::isRunning() const noexcept
{
    const auto stage = state.get();
    return stage != Stage::finished && stage != Stage::idle;
}

float OMB_ADSR::getDisplayValue (DisplayId id) const
{
    switch (id)
    {
        case DisplayId::envelopeStage: return static_cast<float> (state.get());
        case DisplayId::envelopeValue: return lastValue;
        default: return 0.0f;
    }
}
