#pragma once

#include "ui/frame/controls/PanelButton.h"

/** The names of the sound panel's tabs. Each is a button's text, its action message and the remembered choice. */
namespace SoundTab
{
inline const juce::String synth = "synth";
inline const juce::String sampler = "sampler";
inline const juce::String dovix = juce::String::fromUTF8 ("dovix\xe2\x84\xa2");
} // namespace SoundTab

/** The strip of three tabs. It sends the name of the one that is clicked. */
class OMB_PanelButtons : public juce::Component, public juce::ActionBroadcaster, private juce::ActionListener
{
public:
    OMB_PanelButtons();

    /** Turns a tab on without sending anything. An unknown name changes nothing. */
    void selectTab (const juce::String& name);

private:
    void actionListenerCallback (const juce::String& name) override { sendActionMessage (name); }
    void paint (juce::Graphics&) override;

    std::array<OMB_PanelButton, 3> tabs;
};
