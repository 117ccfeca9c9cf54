/*
 * Lays out three tab buttons that switch each other off as a radio group, and passes their action
 * messages on to its own listeners.
 */
#include "ui/panels/sound/PanelButtons.h"

#include "icons/dovix.h"
#include "icons/sampler.h"
#include "icons/synth.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int radioGroupId = 3232132;
} // namespace

OMB_PanelButtons::OMB_PanelButtons()
    : tabs { { { SoundTab::synth, Palette::synth, *Icons::synth() },
               { SoundTab::sampler, Palette::sampler, *Icons::sampler() },
               { SoundTab::dovix, Palette::dovix, *Icons::dovix() } } }
{
    setSize (280, 60);

    // Each tab starts where the one before it ends, so the buttons' own widths decide the
    // positions.
    for (int x = 0; auto& tab : tabs)
    {
        tab.setTopLeftPosition (x, 0);
        tab.setRadioGroupId (radioGroupId);
        tab.setClickingTogglesState (true);
        tab.addActionListener (this);
        addAndMakeVisible (tab);
        x = tab.getRight();
    }
}

void OMB_PanelButtons::selectTab (const juce::String& name)
{
    // Turning one tab on makes the radio group turn the others off, so they are not reset here.
    for (auto& tab : tabs)
        if (tab.getName() == name)
            tab.setToggleState (true, juce::dontSendNotification);
}

void OMB_PanelButtons::paint (juce::Graphics& g)
{
    g.setColour (Palette::outline);

    // The half pixel puts the first line fully inside the left edge. At 0, half of its thickness
    // would be cut off.
    for (const auto x : { 0.5f, 90.0f, 180.0f })
        g.drawLine (x, 0.0f, x, (float) getHeight());
}
