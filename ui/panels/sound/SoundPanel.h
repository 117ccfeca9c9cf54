#pragma once

#include "ui/panels/sound/OscillatorPanel.h"
#include "ui/panels/sound/PanelButtons.h"
#include "ui/panels/sound/SamplerPanel.h"
#include "ui/panels/sound/SoundLowerPanel.h"
#include "ui/panels/sound/SubPanel.h"

/** The "sound" panel: a tab for each of the three sources, above the filter and the mixer.

    The chosen tab is remembered for the next editor. It passes on Action::showSampleToFactoryDialog.
*/
class OMB_SoundPanel : public juce::Component, public juce::ActionListener, public juce::ActionBroadcaster
{
public:
    explicit OMB_SoundPanel (OMB_EditorInterface&);

    void restoreSubPanel();

    /** A name that is no SoundTab changes nothing on screen, but is remembered all the same. */
    void showSubPanel (const juce::String& name, bool animate);

    void actionListenerCallback (const juce::String& message) override;

private:
    struct Page
    {
        juce::String tabName;
        juce::Component* panel;
    };

    void crossfadeTo (const Page&);
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    OMB_PanelButtons tabStrip;
    OMB_SubPanel dovixPanel { editor };
    OMB_OscillatorPanel synthPanel { editor };
    OMB_SamplerPanel samplerPanel { editor };
    OMB_SoundLowerPanel lowerPanel { editor };

    const std::array<Page, 3> pages {
        { { SoundTab::dovix, &dovixPanel }, { SoundTab::synth, &synthPanel }, { SoundTab::sampler, &samplerPanel } }
    };
};
