#pragma once

#include "core/graph/AudioBuffer.h"
#include "core/processor/ProcessorInterface.h"

#include <juce_audio_processors/juce_audio_processors.h>

class OMB_LevelManager_Veldo;
class OMB_MidiProcessor;

template <typename Sample>
class Analyser;

/** The instrument as a host sees it. It owns every service, wires them together and runs the block callback. */
class VeldoAudioProcessor final : public juce::AudioProcessor,
                                  public OMB_ProcessorInterface,
                                  public juce::VSTCallbackHandler
{
public:
    /** An editor holds one of these while it is open; the analysers are fed only then.

        JUCE's getActiveEditor would make the audio thread wait for an editor that is being built.
    */
    class EditorPresence
    {
    public:
        explicit EditorPresence (VeldoAudioProcessor& processor) : count (processor.openEditors) { ++count; }
        ~EditorPresence() { --count; }

    private:
        std::atomic<int>& count;

        JUCE_DECLARE_NON_COPYABLE (EditorPresence)
    };

    VeldoAudioProcessor();
    ~VeldoAudioProcessor() override;

    /** Null while the spectrum is switched off. */
    Analyser<float>* getSynthAnalyser() const noexcept { return synthAnalyser.get(); }
    Analyser<float>* getSamplerAnalyser() const noexcept { return samplerAnalyser.get(); }
    Analyser<float>* getDovixAnalyser() const noexcept { return dovixAnalyser.get(); }

    // juce::AudioProcessor
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int size) override;

    /** Defined beside the editor, so that nothing here depends on it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return "Brontal"; }
    double getTailLengthSeconds() const override { return 100.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The one program is the current preset: hosts list it by this name. Not on the audio thread. */
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override {}

    // OMB_ProcessorInterface
    OMB_ModelManager& getModelManager() override { return *modelManager; }
    OMB_ParameterManager& getParameterManager() override { return *parameterManager; }
    OMB_LevelManagerInterface& getLevelManager() override;
    OMB_SampleManager& getSampleManager() override;
    OMB_PresetManager& getPresetManager() override { return *presetManager; }
    OMB_BankExportManager& getBankExportManager() override { return *bankExportManager; }
    OMB_AudioFileRender& getAudioFileRender() override { return *audioFileRender; }
    TriggeredScope& getScope() override { return *scope; }

    void addParameter (std::unique_ptr<OMB_Parameter>) override;
    OMB_Parameter* getParameter (ParameterId) const override;
    const std::vector<OMB_Parameter*>& getParameters() const override { return parameters; }

    bool isSpectrumEnabled() const override { return synthAnalyser != nullptr; }
    void setProcessingSuspended (bool shouldSuspend) override { suspendProcessing (shouldSuspend); }
    /** JUCE keeps the flag in a plain bool, which only its writers' lock makes safe to read from another thread. */
    bool isProcessingSuspended() const override
    {
        const juce::ScopedLock lock (getCallbackLock());
        return isSuspended();
    }

    // juce::VSTCallbackHandler
    juce::pointer_sized_int handleVstManufacturerSpecific (juce::int32 index, juce::pointer_sized_int value, void* data,
                                                           float) override;

private:
    using AudioProcessor::getParameter; // JUCE's old namesake, which answers a value.

    void setSpectrumResolution (int setting);
    std::array<Analyser<float>*, 3> getAnalysers() const noexcept;
    void chooseNoteModeOnFirstRun();
    void applyStoredSettings();

    void followHostTempo();
    void renderChunk (juce::AudioBuffer<float>& host, int position, int numSamples);
    void feedMonitors (int numSamples);
    void applyPresetFades (juce::AudioBuffer<float>& host);

    // In the order of their creation: each may use those above it.
    std::unique_ptr<OMB_ModelManager> modelManager;
    std::unique_ptr<Analyser<float>> dovixAnalyser, samplerAnalyser, synthAnalyser;
    std::unique_ptr<OMB_LevelManager_Veldo> engine;
    std::vector<OMB_Parameter*> parameters; ///< Owned by juce::AudioProcessor.
    std::unique_ptr<OMB_ParameterManager> parameterManager;
    std::unique_ptr<OMB_BankExportManager> bankExportManager;
    std::unique_ptr<OMB_MidiProcessor> midiProcessor;
    std::unique_ptr<OMB_PresetManager> presetManager;
    std::unique_ptr<OMB_AudioFileRender> audioFileRender;
    juce::TimeSliceThread scopeThread { "Scope Render Thread" };
    std::unique_ptr<TriggeredScope> scope;

    std::atomic<int> openEditors { 0 };

    // The audio thread's own, sized in prepareToPlay: every block is cut into chunks of at most maxChunkSize.
    OMB_AudioBuffer chunk { 2, maxChunkSize };
    OMB_AudioBuffer analyserChunk { 1, maxChunkSize };
    bool fadeInPending = true;
    float lastTempo = -1.0f;

    JUCE_DECLARE_NON_COPYABLE (VeldoAudioProcessor)
};
