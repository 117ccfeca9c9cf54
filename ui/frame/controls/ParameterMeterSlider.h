#pragma once

#include "core/graph/Ids.h"
#include "ui/frame/PollingView.h"
#include "ui/frame/controls/BoundSlider.h"

/** The fader of a mixer channel, with the channel's meter in it. It is grey while the channel is off.

    Its owner registers it with the editor.
*/
class OMB_ParameterMeterSlider : public BoundSlider, public PollingView
{
public:
    OMB_ParameterMeterSlider (OMB_EditorInterface&, ParameterId level, DisplayId meter, ParameterId channelSwitch,
                              juce::Colour, HelpTip = HelpTip::none);

private:
    juce::String getBubbleCaption() const override { return "level"; }
    juce::String getBubbleText() override;

    void poll() override;
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    const DisplayId meterId;
    const juce::Colour colour;
    float meterPosition = 0.0f; ///< On the fader's own scale, 0 to 1.
    ParameterBinding channelSwitch;
};
