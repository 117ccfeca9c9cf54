#pragma once

#include "core/graph/Module.h"
#include "core/parameters/ParameterInfo.h"
#include "tests/support/Signals.h"

#include <deque>
#include <memory>

/** Runs one module on its own: signals in at its inputs, signals out of its outputs. */
class ModuleRigBase
{
public:
    /** Sets a parameter as the engine would, from its normalised or from its real value. */
    void setNormalised (ParameterId, float normalised);
    void setReal (ParameterId, float real);

    /** Prepares and resets the module, as the start of audio does. */
    void prepare (float sampleRate = 48000.0f);

    /** Has an input play this signal from now on, and then hold its last value. Other inputs are silent. */
    void feed (Index port, Signal);
    void feed (Index port, float constant) { feed (port, Signal { constant }); }

    /** Processes in chunks. Afterwards output gives what this run wrote. */
    void run (int numSamples, int chunkSize = maxChunkSize);
    const Signal& output (Index port) const { return outputs[port.value]; }

protected:
    /** Cables the inputs, and gives the module the default parameters of the slot. */
    void attach (OMB_Module_DSP&, OMB_ModuleId slot);

private:
    struct Input
    {
        Input (OMB_ModuleId slot, int port) : connection (slot, port)
        {
            connection.cables.push_back ({ 1.0f, &buffer });
        }

        OMB_Connection connection;
        OMB_AudioBuffer buffer;
        Signal signal;
        size_t position = 0;
    };

    OMB_Module_DSP* target = nullptr;
    std::deque<Input> inputs;
    std::vector<Signal> outputs;
};

template <typename Module>
class ModuleRig : public ModuleRigBase
{
    // On the heap, as in the instrument: with its circuits the distortion is too large for a small stack.
    std::unique_ptr<Module> owned = std::make_unique<Module>();

public:
    explicit ModuleRig (OMB_ModuleId slot) { attach (module, slot); }

    Module& module = *owned;
};
