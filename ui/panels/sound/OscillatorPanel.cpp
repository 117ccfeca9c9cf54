/*
 * Builds the tab and keeps three stacked envelope panels in step with their switches. A click and
 * the restored setting both end in showEnvelopePanel, which stores the name, looks up the envelope
 * and then dims the other two, hides their numbers and moves them back. The name of a button is
 * therefore the key that links the switch, the setting and the panel.
 */
#include "ui/panels/sound/OscillatorPanel.h"

#include "core/settings/ModelManager.h"
#include "icons/sawWave.h"
#include "icons/sineWave.h"
#include "icons/squareWave.h"
#include "icons/synth.h"
#include "icons/triangleWave.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
using enum ParameterId;
using Source = OMB_EnvelopePanel::Source;
using Style = OMB_NumberDisplaySlider::Style;

// The fields are filled by position and the five parameter ids share one type, so a swapped pair
// would still compile.
constexpr Source volEnvelope { adsr2Attack, adsr2Decay, adsr2Sustain, adsr2Release, adsr2Level, OMB_ModuleId::adsr2 };
constexpr Source filterEnvelope {
    adsr4Attack, adsr4Decay, adsr4Sustain, adsr4Release, adsr4Level, OMB_ModuleId::adsr4
};
constexpr Source pitchEnvelope { adsr3Attack, adsr3Decay, adsr3Sustain, adsr3Release, adsr3Level, OMB_ModuleId::adsr3 };

constexpr int switchGroupId = 1238;
constexpr float opacityBehind = 0.4f;
} // namespace

OMB_OscillatorPanel::EnvelopeTab::EnvelopeTab (OMB_EditorInterface& editorToUse, const juce::String& name,
                                               const juce::String& switchIdentifier, const Source& envelope,
                                               juce::Colour colour, juce::Colour textOnColour)
    : panel (editorToUse, envelope, colour), button (editorToUse, switchIdentifier, name)
{
    button.setOnColours ({ colour, colour, textOnColour });
    button.setOffColours ({ juce::Colours::transparentBlack, colour, juce::Colours::white });
    // JUCE applies a radio group among buttons with the same parent, so the three switches must
    // stay children of one component if one is to turn the others off.
    button.setRadioGroupId (switchGroupId);
    button.setClickingTogglesState (true);
    button.setTriggeredOnMouseDown (true);
}

// The controls are built from the member editor and not from the argument, so that reference has
// to stay declared before them.
OMB_OscillatorPanel::OMB_OscillatorPanel (OMB_EditorInterface& editorToUse)
    : editor (editorToUse),
      vol (editor, "vol", "volumeenv_switcher", volEnvelope, Palette::envelopeBlue, juce::Colours::white),
      filter (editor, "filter", "filterenv_switcher", filterEnvelope, Palette::accent, juce::Colours::black),
      pitch (editor, "pitch", "pitchenv_switcher", pitchEnvelope, Palette::synth, juce::Colours::white),
      sine (editor, "sine", Palette::synth, *Icons::sineWave(), HelpTip::sineWave),
      triangle (editor, "triangle", Palette::synth, *Icons::triangleWave(), HelpTip::triangleWave),
      saw (editor, "saw", Palette::synth, *Icons::sawWave(), HelpTip::sawWave),
      square (editor, "square", Palette::synth, *Icons::squareWave(), HelpTip::squareWave),
      octave (editor, oscillatorOctave, "octave", Palette::synth, Style::medium, HelpTip::oscillatorOctave),
      tune (editor, oscillatorPitch, "tune", Palette::synth, Style::medium, HelpTip::oscillatorSemitone),
      wavesIcon (Icons::tinted (*Icons::synth(), Palette::synth))
{
    // An opaque component must cover its whole area itself, which paint does with the tab
    // background.
    setOpaque (true);
    setSize (420, 380);

    for (auto* envelope : getEnvelopes())
    {
        // The panels go in before the switches, which lie within the same area and would otherwise
        // end up underneath.
        addAndMakeVisible (envelope->panel);
        // The captured reference is to the button inside the tab, not to the loop variable, so it
        // stays valid for as long as the button that holds this callback.
        envelope->button.onClick = [this, &button = envelope->button]
        {
            // The switch that goes off is told of the click too.
            if (button.getToggleState())
                showEnvelopePanel (button.getName());
        };
    }

    addAt (*this, vol.button, { 240, 20, 40, 20 });
    addAt (*this, filter.button, { 290, 20, 50, 20 });
    addAt (*this, pitch.button, { 350, 20, 50, 20 });
    addAt (*this, scope, 130, 220);
    addAt (*this, sine, 140, 350);
    addAt (*this, triangle, 210, 350);
    addAt (*this, saw, 280, 350);
    addAt (*this, square, 350, 350);
    addAt (*this, octave, 20, 260);
    addAt (*this, tune, 20, 320);

    for (auto* wave : { &sine, &triangle, &saw, &square })
        waveGroup.addButton (*wave);

    editor.registerComponent (scope);
    // Runs once the panels have been added, because toBehind works only between components with
    // the same parent.
    restoreEnvelopePanel();
}

// The comparison is exact and case-sensitive. The result is null when no button has the name, so
// callers have to check it.
OMB_OscillatorPanel::EnvelopeTab* OMB_OscillatorPanel::findEnvelope (const juce::String& name)
{
    for (auto* envelope : getEnvelopes())
        if (envelope->button.getName() == name)
            return envelope;

    return nullptr;
}

void OMB_OscillatorPanel::restoreEnvelopePanel()
{
    const auto name = editor.getModelManager().getValue (RunTimeSetting::envelopeTab);

    // No notification is sent, so the click handler does not run and the call below has to show
    // the panel. A name that matches no button turns no switch on.
    if (auto* chosen = findEnvelope (name))
        chosen->button.setToggleState (true, juce::dontSendNotification);

    showEnvelopePanel (name);
}

void OMB_OscillatorPanel::showEnvelopePanel (const juce::String& name)
{
    editor.getModelManager().setValue (RunTimeSetting::envelopeTab, name);

    auto* chosen = findEnvelope (name);

    if (chosen == nullptr)
        return;

    for (auto* envelope : getEnvelopes())
    {
        const auto isChosen = envelope == chosen;
        // The curves behind stay visible at an opacity of 0.4, but without their numbers.
        envelope->panel.setCurveOpacity (isChosen ? 1.0f : opacityBehind);
        envelope->panel.setControlsActive (isChosen);

        // Moving the others back, instead of the chosen panel to the front, keeps the chosen one
        // below the switches.
        if (! isChosen)
            envelope->panel.toBehind (&chosen->panel);
    }
}

void OMB_OscillatorPanel::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth(), height = (float) getHeight();

    // The divider lines use the colour that g holds after this call, so they must be drawn before
    // the next setColour.
    PanelFrame::fillTabBackground (g, getLocalBounds());
    g.drawLine (0.0f, 210.0f, width, 210.0f);
    g.drawLine (130.0f, 210.0f, 130.0f, height);
    g.drawLine (130.0f, 340.0f, width, 340.0f);

    wavesIcon->drawAt (g, 20.0f, 230.0f, 1.0f);
    g.setColour (Palette::synth);
    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText ("waves", 40, 230, 50, 20, juce::Justification::topLeft, 1);
}
