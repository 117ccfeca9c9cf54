/*
 * Builds the instrument's services in order of dependence and stands between them and the host,
 * passing calls to prepare, release, save and restore on to the engine, the analysers and the
 * preset manager. The settings store comes first, as the choice of spectrum analysers is read from
 * it, and the stored options are applied last, once the engine and the parameters exist. Preparing
 * takes two locks one after the other, the preset manager's for the engine and the host callback's
 * for the chunk buffers.
 */
#include "core/processor/Processor.h"

#include "core/engine/LevelManager.h"
#include "core/engine/MidiProcessor.h"
#include "core/monitors/Analyser.h"
#include "core/monitors/TriggeredScope.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/HostQueries.h"
#include "core/settings/ModelManager.h"
#include "dsp/control/KeyboardFollow.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "dsp/sampler/Sampler.h"
#include "library/folders/FileManager.h"
#include "library/folders/Leftovers.h"
#include "library/presets/BankExportManager.h"
#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "library/recording/AudioFileRender.h"

namespace
{
// The two limiters on the sampler's path look 5 ms ahead each.
constexpr float latencySeconds = 0.01f;
constexpr double analyserFifoSeconds = 2.0;
// Given to the three analysers in turn, so the waits can add up to 3 seconds.
constexpr int threadStopMilliseconds = 1000;

// The order is the exponent of the transform's length: 10 stands for 1024 points, 11 for 2048 and
// 13 for 8192.
int getFftOrder (SpectrumResolution resolution)
{
    switch (resolution)
    {
        case SpectrumResolution::low: return 10;
        case SpectrumResolution::high: return 13;
        // Medium lands here, and so does a stored number outside the enum, such as 7.
        default: return 11;
    }
}
} // namespace

VeldoAudioProcessor::VeldoAudioProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    // Every instance clears what saves and imports cut short by a crash have left, before it writes anything itself.
    omb::sweepLeftovers (*OMB_FileManager::getInstance());

    modelManager = std::make_unique<OMB_ModelManager> (*this);
    chooseNoteModeOnFirstRun();
    setSpectrumResolution (modelManager->getInteger (Setting::spectrum));

    // Has to exist before the MIDI processor and the file render, which are handed references to
    // it.
    engine = std::make_unique<OMB_LevelManager_Veldo>();
    parameterManager = std::make_unique<OMB_ParameterManager> (*this);
    bankExportManager = std::make_unique<OMB_BankExportManager> (*this);
    midiProcessor = std::make_unique<OMB_MidiProcessor> (*engine);
    presetManager = std::make_unique<OMB_PresetManager> (*this);
    audioFileRender = std::make_unique<OMB_AudioFileRender> (*engine, *presetManager);

    scope = std::make_unique<TriggeredScope> (scopeThread);
    scopeThread.startThread();

    applyStoredSettings();
}

// Defaulted here because deleting through the unique_ptrs needs the complete types, which the
// header only declares. Members go in reverse order: the scope before its thread, the services
// before the engine, and the settings store last, which then writes its pending changes.
VeldoAudioProcessor::~VeldoAudioProcessor() = default;

// Makes all three analysers or none, as isSpectrumEnabled looks at the synth's alone. With a
// stored 1 (off) the pointers stay null; a stored 2 (low) gives three analysers of order 10.
void VeldoAudioProcessor::setSpectrumResolution (int setting)
{
    if (const auto resolution = static_cast<SpectrumResolution> (setting); resolution != SpectrumResolution::off)
        for (auto* analyser : { &dovixAnalyser, &samplerAnalyser, &synthAnalyser })
            *analyser = std::make_unique<Analyser<float>> (getFftOrder (resolution));
}

// The store has no default for the checked key, so an empty value means that no instance has saved
// the mark yet. Without it, a user who switched the mode off would find it on again at the next
// start.
void VeldoAudioProcessor::chooseNoteModeOnFirstRun()
{
    if (modelManager->savedSettings.getValue (Setting::fruityLoopsModeChecked).isNotEmpty())
        return;

    if (juce::PluginHostType().isFruityLoops())
        modelManager->setAndSave (Setting::fruityLoopsMode, true);

    // Set in other hosts too, so the detection is not repeated there either.
    modelManager->setAndSave (Setting::fruityLoopsModeChecked, true);
}

void VeldoAudioProcessor::applyStoredSettings()
{
    auto& settings = *modelManager;

    engine->setVelocityEnabled (settings.isOn (Setting::velocity));
    engine->setFruityLoopsMode (settings.isOn (Setting::fruityLoopsMode));
    engine->setSamplePreviewEnabled (settings.isOn (Setting::samplePreview));
    engine->getModule<OMB_Sampler> (OMB_ModuleId::sampler).legacySampleRate = settings.isOn (Setting::legacySampleRate);

    // The option is stored in the parameter's own units, while the setter takes 0 to 1. In a
    // linear range from 0 to 2, a stored 1 would become 0.5.
    auto& retrigger = parameterManager->getParameter (ParameterId::keyboardRetriggerMode);
    retrigger.setValueAndNotify (
        retrigger.range.convertTo0to1 (static_cast<float> (settings.getInteger (Setting::retriggerMode))));
    // Reaches the engine and the parameters through this processor's getters, which dereference
    // their pointers, so both must have been made by now.
    settings.applySettingsToParameters();

    auto& dovix = engine->getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);
    dovix.mode = settings.getInteger (Setting::dovixMode);
    dovix.glideOn = settings.isOn (Setting::dovixGlide);
    dovix.dovix2Enabled = settings.isOn (Setting::dovix2);
    dovix.lockToSynth = settings.isOn (Setting::dovix2LockToSynth);
    dovix.optimisePhase = settings.isOn (Setting::dovix2OptimisePhase);
    dovix.aboveC3 = settings.isOn (Setting::dovix2AboveC3);

    // The desktop application has no host to take a tempo from.
    if (juce::JUCEApplicationBase::getInstance() != nullptr)
    {
        engine->getModule<OMB_KeyboardFollow> (OMB_ModuleId::keyboardFollow).useOwnTempo = true;
        parameterManager->resetParameterToDefault (ParameterId::keyboardBpm);
    }
}

void VeldoAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    const auto rate = static_cast<float> (sampleRate);

    if (isSpectrumEnabled())
        for (auto* analyser : getAnalysers())
            analyser->prepareForSampleRate (static_cast<int> (analyserFifoSeconds * sampleRate), rate);

    {
        // A preset that is loading resets the modules when it is done.
        const juce::ScopedLock noPresetChange (presetManager->getChangeLock());
        engine->prepare (rate, maximumBlockSize);
    }

    {
        // However large the host's blocks, the callback renders them a chunk at a time, in buffers of this size. The
        // chunk is made through setSize, which counts its room as the callback's setSize does; the constructor counts
        // less, and a chunk that grew back to its full size would then allocate.
        const juce::ScopedLock noBlock (getCallbackLock());
        chunk.setSize (2, 0);
        chunk.setSize (2, maxChunkSize, false, true);
        analyserChunk.setSize (1, maxChunkSize, false, true, true);
    }

    audioFileRender->setSampleRate (rate);
    // Truncated to whole samples: 48000 Hz gives 480.
    setLatencySamples (static_cast<int> (rate * latencySeconds));
}

void VeldoAudioProcessor::releaseResources()
{
    if (isSpectrumEnabled())
        for (auto* analyser : getAnalysers())
            analyser->stopThread (threadStopMilliseconds);
}

// The pointers are borrowed, and all null while the spectrum is off, so callers ask
// isSpectrumEnabled first.
std::array<Analyser<float>*, 3> VeldoAudioProcessor::getAnalysers() const noexcept
{
    return { dovixAnalyser.get(), samplerAnalyser.get(), synthAnalyser.get() };
}

// A disabled main output is refused as well, since its empty channel set equals neither layout.
bool VeldoAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
}

void VeldoAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    juce::XmlElement state ("stateinformation");
    // The parent element deletes its children, so ownership is released to it.
    state.addChildElement (presetManager->getStateXml().release());
    destination = omb::wrapXml (state);
}

void VeldoAudioProcessor::setStateInformation (const void* data, int size)
{
    if (data != nullptr)
        presetManager->restoreFromState (data, size);
}

const juce::String VeldoAudioProcessor::getProgramName (int)
{
    // A preset restored from a state or a damaged file can be without a name.
    const auto name = presetManager->getCurrentPreset().name;
    return name.isNotEmpty() ? name : "Default";
}

// Defined here because the conversion to the interface needs the engine's complete type.
OMB_LevelManagerInterface& VeldoAudioProcessor::getLevelManager()
{
    return *engine;
}

OMB_SampleManager& VeldoAudioProcessor::getSampleManager()
{
    return engine->getSampleManager();
}

// The position in the table is the parameter's id, so parameters must be added in the order of
// ParameterId: the third one added answers to the id of value 2.
void VeldoAudioProcessor::addParameter (std::unique_ptr<OMB_Parameter> parameter)
{
    // Noted before the release below, which empties the unique_ptr and hands the object to JUCE.
    parameters.push_back (parameter.get());
    AudioProcessor::addParameter (parameter.release());
}

OMB_Parameter* VeldoAudioProcessor::getParameter (ParameterId id) const
{
    const auto index = static_cast<size_t> (id);
    return index < parameters.size() ? parameters[index] : nullptr;
}

juce::pointer_sized_int
VeldoAudioProcessor::handleVstManufacturerSpecific (juce::int32 index, juce::pointer_sized_int value, void* data, float)
{
    return answerHostQuery (index, value, data) ? 1 : 0;
}
