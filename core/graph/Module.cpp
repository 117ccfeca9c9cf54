/*
 * Keeps what the modules have in common: parameter values, input connections and output buffers,
 * their numbers fixed at construction by the type's description. Connections are filed by port
 * during setup, and a module then reads other modules' outputs through them.
 */
#include "core/graph/Module.h"

OMB_Module_DSP::OMB_Module_DSP (const Description& type)
    : description (type), parameters (static_cast<size_t> (type.numParameters)),
      inputs (static_cast<size_t> (type.numInputs)), outputs (static_cast<size_t> (type.numOutputs))
{
}

void OMB_Module_DSP::setParameter (Index slot, float realValue, float normalisedValue)
{
    jassert (slot.value < parameters.size());
    parameters[slot.value].normalised = normalisedValue;
    parameters[slot.value].real = realValue;
}

void OMB_Module_DSP::prepare (float newSampleRate, int maxBlockSize)
{
    setSampleRate (newSampleRate);
    blockSize = maxBlockSize;
    // Comes last, so that the module can allocate by the new rate and block size.
    prepareModule();
}

void OMB_Module_DSP::setInput (OMB_Connection& connection)
{
    // A negative port turns into a huge unsigned number, so this one test rejects it too.
    if (const Index port = connection.inputIndex; port.value < inputs.size())
        inputs[port.value] = &connection;
}

OMB_AudioBuffer* OMB_Module_DSP::getOutputBuffer (Index port) noexcept
{
    return port.value < outputs.size() ? &outputs[port.value] : nullptr;
}

const OMB_AudioBuffer* OMB_Module_DSP::getInputBuffer (Index port) const noexcept
{
    if (port.value >= inputs.size())
        return nullptr;

    // Returns what the last mix left and sums nothing itself. An unconnected port reads as
    // silence, not as null.
    return inputs[port.value] != nullptr ? &inputs[port.value]->getBuffer() : &silence;
}

void OMB_Module_DSP::clearOutputs() noexcept
{
    for (auto& buffer : outputs)
        buffer.clear();
}
