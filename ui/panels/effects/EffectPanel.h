#pragma once

#include "ui/frame/Layout.h"
#include "ui/frame/controls/BoxDisplaySlider.h"
#include "ui/frame/controls/OnOffButton.h"
#include "ui/frame/controls/ParameterKnob.h"
#include "ui/panels/effects/ParameterModule.h"

/** What the panels of the two effects share: the frame, the power button, a knob, two sliders and the dry/wet amounts
    of the synth and the sampler. All but the power button dim while the effect is off.
*/
class EffectPanel : public juce::Component, public OMB_FadingComponent, public OMB_ParameterModule
{
protected:
    struct Control
    {
        ParameterId parameter;
        HelpTip tip;
        const char* caption = "";
    };

    struct Description
    {
        const char* title;
        int titleWidth;
        ParameterId moduleSwitch;
        Control knob, upperSlider, lowerSlider, synthMix, samplerMix;
    };

    EffectPanel (OMB_EditorInterface&, const Description&);

    /** Adds a control, at its own size, that dims with the panel. */
    template <typename FadingControl>
    void addControl (FadingControl& control, juce::Point<int> position)
    {
        addAt (*this, control, position.x, position.y);
        addFadingComponent (control);
    }

    /** The same for the one control of 70 by 20 under the sliders. */
    template <typename FadingControl>
    void addOption (FadingControl& control)
    {
        control.setSize (70, 20);
        addControl (control, { 100, 220 });
    }

    /** Adds the picture of the effect at work, which vanishes as the panel dims. */
    void addVisualiser (juce::Component&, juce::Rectangle<int> bounds);

    void setUpperCaption (const juce::String&);

    OMB_ParameterSlider upperSlider, lowerSlider;

private:
    void fadeChanged() override;
    void paint (juce::Graphics&) override;
    void drawFrame (juce::Graphics&) const;
    void drawCaptions (juce::Graphics&) const;

    const Description description;
    juce::String upperCaption;

    HelpTipClient bareArea;
    OMB_OnOffButton powerButton;
    OMB_ParameterKnob knob;
    OMB_BoxDisplaySlider synthMix, samplerMix;
    juce::Component* visualiser = nullptr;
};
