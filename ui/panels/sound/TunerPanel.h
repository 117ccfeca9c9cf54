#pragma once

#include "ui/browser/samples/NoteSelectors.h"
#include "ui/browser/samples/SampleWatcher.h"
#include "ui/frame/controls/NumberDisplaySlider.h"

/** Shows and sets the loaded sample's root note, with the note that pitch detection found ringed beside it, and
    carries the sampler's fine tune and the controls of its signal path. Message thread only.
*/
class OMB_TunerPanel : public juce::Component,
                       private OMB_PitchSelectorComponent::Listener,
                       private OMB_OctaveSelectorComponent::Listener
{
public:
    explicit OMB_TunerPanel (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;

private:
    void refreshFromSample();
    void pitchSelected (int pitchClass) override;
    void octaveSelected (int octave) override;

    OMB_EditorInterface& editor;

    OMB_PitchSelectorComponent pitchSelector { editor };
    OMB_OctaveSelectorComponent octaveSelector { editor };
    OMB_ParameterSlider fineTune;
    OMB_NumberDisplaySlider impact, delay, lowCut, highCut;

    SampleWatcher watcher { editor, [this] { refreshFromSample(); } };
};
