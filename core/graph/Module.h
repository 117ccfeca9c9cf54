#pragma once

#include "core/common/Relaxed.h"
#include "core/graph/Connection.h"

#include <span>

/** Anything that the engine runs once per chunk. */
class OMB_Module
{
public:
    virtual ~OMB_Module() = default;

    /** Any thread. The value takes effect at the next chunk. */
    virtual void setParameter (Index slot, float real, float normalised) = 0;

    /** Audio thread, while the voice sounds. numSamples is 1 to maxChunkSize. */
    virtual void process (int numSamples) = 0;

    /** Audio thread, while the voice is silent. */
    virtual void processIdle (int /*numSamples*/) {}

    /** Forgets what has been played and takes up the current sample rate. Never runs beside process. */
    virtual void reset() {}

    /** To be followed by reset. */
    void setSampleRate (float newRate) noexcept
    {
        sampleRate = newRate;
        inverseSampleRate = 1.0f / newRate;
    }

    float getSampleRate() const noexcept { return sampleRate; }

protected:
    float sampleRate = 44100.0f;
    float inverseSampleRate = 1.0f / 44100.0f;
    int blockSize = maxChunkSize;
};

/** The base of every module of the voice. It keeps the parameter values, the input connections and the output
    buffers, so that a module is left with its arithmetic.

    A module names its ports and parameters in three nested enums, In, Out and Slot, and resets itself at the end
    of its constructor.
*/
class OMB_Module_DSP : public OMB_Module
{
public:
    /** What is fixed about a type of module. */
    struct Description
    {
        ModuleType typeId;
        const char* name;
        int numInputs, numOutputs, numParameters;
    };

    struct ParameterValue
    {
        omb::Relaxed<float> normalised, real;
    };

    const Description& getDescription() const noexcept { return description; }

    void setParameter (Index slot, float real, float normalised) override;
    void process (int /*numSamples*/) override {}

    /** To be followed by reset. */
    void prepare (float newSampleRate, int maxBlockSize);

    /** Keeps the connection for its port. A port that the module lacks is ignored. */
    void setInput (OMB_Connection&);

    /** Null for a port that the module lacks. */
    OMB_AudioBuffer* getOutputBuffer (Index port) noexcept;
    const OMB_AudioBuffer* getInputBuffer (Index port) const noexcept;

    std::span<const ParameterValue> getParameterValues() const noexcept { return parameters; }

    /** A parameter in its own unit, and from 0 to 1. Any thread. */
    float real (Index slot) const noexcept { return parameters[slot.value].real; }
    float normalised (Index slot) const noexcept { return parameters[slot.value].normalised; }

    /** Only the output module writes to the host. */
    virtual void renderToHost (OMB_AudioBuffer& /*host*/, int /*numSamples*/) {}

    /** Any thread. */
    virtual float getDisplayValue (DisplayId) const { return 0.0f; }

    /** The host's tempo in beats per minute. Audio thread. */
    float getTempo() const noexcept { return tempo; }
    void setTempo (float bpm) noexcept { tempo = bpm; }

protected:
    explicit OMB_Module_DSP (const Description&);

    /** The place to allocate for a new sample rate. */
    virtual void prepareModule() {}

    /** This chunk's signal at an input. It may be another module's output, so it is read-only. */
    const OMB_AudioBuffer& mixInput (Index port, int numSamples) noexcept
    {
        auto* connection = inputs[port.value];
        return connection != nullptr ? connection->mix (numSamples) : silence;
    }

    const float* readInput (Index port, int numSamples) noexcept
    {
        return mixInput (port, numSamples).getReadPointer (0);
    }

    OMB_AudioBuffer& output (Index port) noexcept { return outputs[port.value]; }

    /** Marks the output as no longer cleared, so ask for it anew in every chunk. */
    float* writeOutput (Index port) noexcept { return output (port).getWritePointer (0); }

    void clearOutputs() noexcept;

private:
    const Description description;
    std::vector<ParameterValue> parameters;
    std::vector<OMB_Connection*> inputs;
    std::vector<OMB_AudioBuffer> outputs;
    const OMB_AudioBuffer silence;
    float tempo = 1.0f;
};
