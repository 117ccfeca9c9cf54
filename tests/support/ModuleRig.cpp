/*
 * Takes the engine's place around a single module: attach wires the inputs and sets the defaults,
 * feed hands over signals, and run moves them through the module in chunks and collects what comes
 * out. attach has to come first, as the other methods use the target and the ports it sets up;
 * ModuleRig calls it in its constructor.
 */
#include "tests/support/ModuleRig.h"

void ModuleRigBase::attach (OMB_Module_DSP& module, OMB_ModuleId slot)
{
    target = &module;
    outputs.resize (static_cast<size_t> (module.getDescription().numOutputs));

    // Each connection points at the buffer in its own Input, so an Input must not move once made.
    // A deque grows at its end without moving the others.
    for (int port = 0; port < module.getDescription().numInputs; ++port)
        module.setInput (inputs.emplace_back (slot, port).connection);

    // Goes through the parameters of the whole instrument and passes over those of other slots.
    for (int index = 0; index < numParameters; ++index)
        if (const auto info = createParameterInfo (ParameterId { index }); info.moduleId == slot)
            setNormalised (info.index, info.defaultValue);
}

void ModuleRigBase::setNormalised (ParameterId id, float normalised)
{
    const auto info = createParameterInfo (id);
    target->setParameter (info.slot, toRealValue (createParameterRange (info), normalised), normalised);
}

void ModuleRigBase::setReal (ParameterId id, float real)
{
    const auto info = createParameterInfo (id);
    target->setParameter (info.slot, real, createParameterRange (info).convertTo0to1 (real));
}

void ModuleRigBase::prepare (float sampleRate)
{
    target->prepare (sampleRate, maxChunkSize);
    target->reset();
}

void ModuleRigBase::feed (Index port, Signal signal)
{
    inputs[port.value].signal = std::move (signal);
    inputs[port.value].position = 0;
}

void ModuleRigBase::run (int numSamples, int chunkSize)
{
    const juce::ScopedNoDenormals noDenormals;

    // Only the outputs start afresh. The inputs keep their positions, so a second run goes on in
    // the signal where the first stopped.
    for (auto& signal : outputs)
        signal.clear();

    for (int done = 0; done < numSamples; done += chunkSize)
    {
        const auto length = std::min (chunkSize, numSamples - done);

        // The position counts on past the end while the index stops at the last sample: fed 0.2
        // and 0.5, the module reads 0.2, 0.5, 0.5. An input with an empty signal is left alone,
        // which also avoids taking 1 from a size of 0.
        for (auto& input : inputs)
            for (int i = 0; i < length && ! input.signal.empty(); ++i)
                input.buffer.setSample (0, i, input.signal[std::min (input.position++, input.signal.size() - 1)]);

        target->process (length);

        for (size_t port = 0; port < outputs.size(); ++port)
        {
            // Copied after every chunk, before the next process call can write over the buffer.
            const auto* samples = target->getOutputBuffer (static_cast<int> (port))->getReadPointer (0);
            outputs[port].insert (outputs[port].end(), samples, samples + length);
        }
    }
}
