#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_AudioFileRender;
class OMB_BankExportManager;
class OMB_Component;
class OMB_LevelManagerInterface;
class OMB_ModelManager;
class OMB_ParameterManager;
class OMB_PresetManager;
class OMB_ProcessorInterface;
class OMB_SampleManager;
class VeldoAudioProcessor;
enum class HelpTip;

/** The handle that every panel and control is given, and its only way to the instrument. Message thread only. */
class OMB_EditorInterface
{
public:
    virtual ~OMB_EditorInterface() = default;

    virtual VeldoAudioProcessor& getProcessor() = 0;
    virtual OMB_ProcessorInterface& getProcessorInterface() = 0;

    /** The component that holds all others, on the unscaled grid. */
    virtual juce::Component& getMainWindow() = 0;

    OMB_ParameterManager& getParameterManager();
    OMB_SampleManager& getSampleManager();
    OMB_LevelManagerInterface& getLevelManager();
    OMB_PresetManager& getPresetManager();
    OMB_ModelManager& getModelManager();
    OMB_AudioFileRender& getAudioFileRender();
    OMB_BankExportManager& getBankExportManager();

    /** Has a view paused while an overlay covers the instrument. The view must live as long as the editor. */
    virtual void registerComponent (OMB_Component&) = 0;
    virtual void pauseComponents() = 0;
    virtual void resumeComponents() = 0;

    virtual juce::Image createSnapshot (juce::Rectangle<int> area) = 0;

    virtual void showHelpTip (HelpTip, bool fadeIn = true) = 0;
    virtual void hideHelpTip() = 0;

    virtual void setZoomFactor (float) = 0;
    virtual float getZoomFactor() = 0;
};
