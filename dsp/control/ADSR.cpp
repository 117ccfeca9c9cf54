#include "dsp/control/ADSR.h"

namespace
{
constexpr float delaySeconds = 0.005f;
}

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
    prepareModule();
}

void OMB_ADSR::process (int numSamples)
{
    const auto* gates = readInput (In::gate, numSamples);
    auto* direct = writeOutput (Out::envelope);
    auto* delayed = writeOutput (Out::delayed);

    const auto shape = readShape();
    const auto level = normalised (Slot::level);
    const auto shapesSampler = samplerEnvelopeMode.get();

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gate = toGate (gates[i]);

        if (gate == Gate::start)
            noteStartLevel = shapesSampler ? lastDelayedInput : 1.0f;

        smoothedLevel = Envelope::smooth (smoothedLevel, level);
        direct[i] = envelope.advance (gate, shape) * smoothedLevel;
        delayed[i] = lastDelayedInput = shapesSampler ? getSamplerEnvelope (level) : direct[i];
    }

    delay.process (delayed, delayed, numSamples);
    publishState();
}

Envelope::Shape OMB_ADSR::readShape() const noexcept
{
    return { .attack = Envelope::coefficientFor (real (Slot::attack), sampleRate),
             .decay = Envelope::coefficientFor (real (Slot::decay), sampleRate),
             .release = Envelope::coefficientFor (real (Slot::release), sampleRate),
             .sustain = normalised (Slot::sustain),
             .startsFromZero = isZeroResetOn() };
}

float OMB_ADSR::getSamplerEnvelope (float level) const noexcept
{
    return envelope.getStage() == Stage::attack ? level : level * envelope.getSmoothedSustain() * envelope.getValue();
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
