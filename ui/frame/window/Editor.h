#pragma once

#include "core/processor/Processor.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/LookAndFeel.h"

class VDMainWindow;

namespace juce
{
class OpenGLContext;
}

/** The root of the interface. It draws the main window as large as it fits whole, centred, and is the
    OMB_EditorInterface of every panel and control. Message thread only.
*/
class VeldoAudioProcessorEditor : public juce::AudioProcessorEditor, public OMB_EditorInterface, private juce::Timer
{
public:
    explicit VeldoAudioProcessorEditor (VeldoAudioProcessor&);
    ~VeldoAudioProcessorEditor() override;

    VeldoAudioProcessor& getProcessor() override { return instrument; }
    OMB_ProcessorInterface& getProcessorInterface() override { return instrument; }
    juce::Component& getMainWindow() override;

    void registerComponent (OMB_Component&) override;
    void pauseComponents() override;
    void resumeComponents() override;

    juce::Image createSnapshot (juce::Rectangle<int> area) override;

    void showHelpTip (HelpTip, bool fadeIn = true) override;
    void hideHelpTip() override;

    /** Both keep the zoom between 0.5 and 2. */
    void setZoomFactor (float) override;
    float getZoomFactor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void makeResizable();
    void refreshAllParameters();
    void timerCallback() override;

    VeldoAudioProcessor& instrument;
    const VeldoAudioProcessor::EditorPresence presence { instrument };
    const ScopedDefaultLookAndFeel sharedLookAndFeel;
    std::vector<OMB_Component*> registeredComponents;
    std::unique_ptr<VDMainWindow> mainWindow;
    std::unique_ptr<juce::OpenGLContext> openGLContext;

    JUCE_DECLARE_NON_COPYABLE (VeldoAudioProcessorEditor)
};
