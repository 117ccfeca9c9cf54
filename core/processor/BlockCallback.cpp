// The audio thread's half of the processor.

#include "core/processor/Processor.h"

#include "core/engine/LevelManager.h"
#include "core/engine/MidiProcessor.h"
#include "core/monitors/Analyser.h"
#include "core/monitors/TriggeredScope.h"
#include "core/parameters/Parameter.h"
#include "dsp/dynamics/Compressor.h"
#include "dsp/mixing/Mixer.h"
#include "library/presets/PresetManager.h"
#include "library/recording/AudioFileRender.h"

namespace
{
using Port = OMB_ConnectionManager::Port;

// Where the monitors listen.
constexpr Port synthSpectrumTap { OMB_ModuleId::compressor, OMB_Compressor::Out::synth };
constexpr Port samplerSpectrumTap { OMB_ModuleId::compressor, OMB_Compressor::Out::sampler };
constexpr Port dovixSpectrumTap { OMB_ModuleId::mixer, OMB_Mixer::Out::dovix };
constexpr Port scopeTap { OMB_ModuleId::mixer, OMB_Mixer::Out::synth };

constexpr float defaultTempo = 120.0f;

OMB_AudioBuffer& getBuffer (OMB_LevelManagerInterface& engine, Port tap)
{
    return *engine.getModuleOutputBuffer (tap.module, tap.index);
}

/** Only such messages play anything, and copying a longer one would allocate. */
bool hasTwoDataBytes (const juce::MidiMessageMetadata& event)
{
    return event.numBytes == 3 && event.data[1] < 0x80 && event.data[2] < 0x80;
}
} // namespace

void VeldoAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    followHostTempo();

    // An idle voice leaves its last chunk in its outputs, which the monitors would show for ever.
    for (const auto tap : { synthSpectrumTap, samplerSpectrumTap, dovixSpectrumTap, scopeTap })
        getBuffer (*engine, tap).clear();

    auto event = midi.findNextSamplePosition (0);

    for (int position = 0; position < numSamples; position += maxChunkSize)
    {
        const auto length = std::min (numSamples - position, maxChunkSize);

        for (; event != midi.end() && (*event).samplePosition < position + length; ++event)
            if (hasTwoDataBytes (*event))
                midiProcessor->processMidiMessage ((*event).getMessage(), (*event).samplePosition - position);

        renderChunk (buffer, position, length);

        if (openEditors > 0)
            feedMonitors (length);
    }

    engine->getPreviewPlayer().renderNextBlock (buffer, numSamples, getSampleRate());
    applyPresetFades (buffer);
}

void VeldoAudioProcessor::followHostTempo()
{
    const auto* host = getPlayHead();
    const auto position = host != nullptr ? host->getPosition() : juce::nullopt;
    const auto reported = static_cast<float> (position ? position->getBpm().orFallback (0.0) : 0.0);
    const auto tempo = std::isfinite (reported) && reported > 0.0f ? reported : defaultTempo;

    if (std::exchange (lastTempo, tempo) != tempo)
        engine->getModule (OMB_ModuleId::keyboardFollow).setTempo (tempo);
}

void VeldoAudioProcessor::renderChunk (juce::AudioBuffer<float>& host, int position, int numSamples)
{
    // Within the size that it was made with, this never allocates.
    const auto numChannels = getTotalNumOutputChannels() == 1 ? 1 : 2;
    chunk.setSize (numChannels, numSamples, false, false, true);

    engine->render (chunk);
    audioFileRender->writeBlock (chunk);

    for (int channel = 0; channel < std::min (numChannels, host.getNumChannels()); ++channel)
        host.copyFrom (channel, position, chunk, channel, 0, numSamples);
}

void VeldoAudioProcessor::feedMonitors (int numSamples)
{
    scope->addSamples (getBuffer (*engine, scopeTap).getReadPointer (0), numSamples);

    if (! isSpectrumEnabled())
        return;

    // The curves follow the master fader's travel rather than its gain.
    const auto scale = getParameter (ParameterId::outputLevel)->getValue();
    analyserChunk.setSize (1, numSamples, false, false, true);

    for (const auto& [analyser, tap] :
         { std::pair { synthAnalyser.get(), synthSpectrumTap }, std::pair { dovixAnalyser.get(), dovixSpectrumTap },
           std::pair { samplerAnalyser.get(), samplerSpectrumTap } })
    {
        analyserChunk.copyFrom (0, 0, getBuffer (*engine, tap).getReadPointer (0), numSamples, scale);
        analyser->pushSamples (analyserChunk);
    }
}

void VeldoAudioProcessor::applyPresetFades (juce::AudioBuffer<float>& host)
{
    // Before a sample rate is known, a block lasts no time.
    const auto rate = getSampleRate();
    presetManager->blockRendered (rate > 0.0 ? host.getNumSamples() / rate : 0.0);

    if (std::exchange (fadeInPending, false))
        host.applyGainRamp (0, host.getNumSamples(), 0.0f, 1.0f);

    // While another change holds the lock, the selection waits at full level for a later block.
    if (presetManager->isLoadPending() && presetManager->startPendingLoad())
    {
        host.applyGainRamp (0, host.getNumSamples(), 1.0f, 0.0f);
        fadeInPending = true;
        scope->requestClear();
    }
}
