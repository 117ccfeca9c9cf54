/*
 * Holds the sampler panel's controls and the state that links them. Three overlays follow one
 * waveform view, the parameter bindings report mode changes, and the watcher asks for a new look
 * at the engine's sample. The order of the members matters, because some keep references to
 * earlier ones.
 */
#pragma once

#include "ui/browser/samples/PlayPositionOverlay.h"
#include "ui/browser/samples/SampleComboBox.h"
#include "ui/browser/samples/SampleEditorOverlay.h"
#include "ui/browser/samples/SampleWatcher.h"
#include "ui/browser/samples/StretchOverlay.h"
#include "ui/browser/samples/WaveformView.h"
#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/frame/controls/NumberDisplaySlider.h"

/** Where the sampler's sample is chosen, imported and seen, and its playback points are set.

    It keeps looping and stretching from being on together. Files dropped on any of its children arrive here.
    Message thread only.
*/
class OMB_SampleEditor : public juce::Component,
                         public juce::FileDragAndDropTarget,
                         public juce::ActionBroadcaster,
                         private juce::ActionListener
{
public:
    explicit OMB_SampleEditor (OMB_EditorInterface&);

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void fileDragEnter (const juce::StringArray&, int, int) override;
    void fileDragMove (const juce::StringArray&, int, int) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray& paths, int, int) override;

    void paint (juce::Graphics&) override;

private:
    void addWaveform();
    void addTopRow();
    void addNumbers();

    /* Acts on the selected id: a row loads its sample, and the two ids outside the rows clear the
       sampler or start an import. */
    void sampleMenuChanged();
    void loadMenuRow (const SampleMenu::Row&);
    void chooseFilesToImport();
    void importFiles (const juce::StringArray& paths);

    void actionListenerCallback (const juce::String& action) override;
    void updateSampleDisplay();
    void showMissingSample (const juce::String& uuid);

    void stretchClicked();
    /* The first is the mode that has just changed, the second the one that yields if both are on. */
    void modeChanged (const ParameterBinding& changed, ParameterBinding& other);
    void updateLoopControls();
    void updateStretchControls();

    float snapToZeroCrossing (ParameterId, float dragged) const;

    OMB_EditorInterface& editor;
    HelpTipClient bareArea { editor, *this };

    /* Declared before the overlays, which are given a reference to it, so it is built first and
       destroyed after them. */
    OMB_WaveformView waveform { editor };
    OMB_PlayPositionOverlay playPosition { editor, waveform };
    OMB_SampleEditorOverlay sampleOverlay { editor, waveform };
    OMB_StretchOverlay stretchOverlay { editor, waveform };

    OMB_SampleComboBox sampleBox { editor, "No Sample Selected" };
    OMB_ImageParameterButton factoryButton, trackButton, loopButton, stretchButton;
    OMB_NumberDisplaySlider start, end, loopStart, loopEnd, crossfade, length, fadeIn, fadeOut;

    SampleChooser chooser;
    ParameterBinding loopOn, stretchOn;
    /* Declared last and so destroyed first, before the view, the overlays and the box that its
       callback updates. */
    SampleWatcher watcher { editor, [this] { updateSampleDisplay(); } };
};
