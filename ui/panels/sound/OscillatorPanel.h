#pragma once

#include "ui/frame/controls/Button.h"
#include "ui/frame/controls/ParameterGroupControl.h"
#include "ui/frame/controls/WaveTypeButton.h"
#include "ui/panels/sound/AudioScope.h"
#include "ui/panels/sound/EnvelopePanel.h"

/** The "synth" tab: the three envelopes, the oscillator's tuning and wave, and the oscilloscope.

    The envelope that is in front is remembered for the next editor.
*/
class OMB_OscillatorPanel : public juce::Component
{
public:
    explicit OMB_OscillatorPanel (OMB_EditorInterface&);

    void restoreEnvelopePanel();

    /** "vol", "filter" or "pitch". Any other name changes nothing on screen, but is remembered all the same. */
    void showEnvelopePanel (const juce::String& name);

private:
    /** An envelope, and the switch that brings it to the front. */
    struct EnvelopeTab
    {
        EnvelopeTab (OMB_EditorInterface&, const juce::String& name, const juce::String& switchIdentifier,
                     const OMB_EnvelopePanel::Source&, juce::Colour, juce::Colour textOnColour);

        OMB_EnvelopePanel panel;
        OMB_Button button;
    };

    std::array<EnvelopeTab*, 3> getEnvelopes() noexcept { return { &vol, &filter, &pitch }; }
    EnvelopeTab* findEnvelope (const juce::String& name);

    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    EnvelopeTab vol, filter, pitch;
    OMB_AudioScope scope { editor };
    OMB_WaveTypeButton sine, triangle, saw, square;
    OMB_ParameterGroupControl waveGroup { editor, ParameterId::oscillatorWaveType };
    OMB_NumberDisplaySlider octave, tune;
    const Icon wavesIcon;
};
