#pragma once

#include "ui/frame/controls/BoundSlider.h"

/** A knob of 60 by 60, turned up by dragging to the right or upwards. */
class OMB_ParameterKnob : public BoundSlider
{
public:
    OMB_ParameterKnob (OMB_EditorInterface&, ParameterId, HelpTip = HelpTip::none);

private:
    bool showsBubbleFor (const juce::MouseEvent& event) const override { return event.getNumberOfClicks() == 1; }
    juce::String getBubbleCaption() const override { return "Amount"; }
    juce::String getBubbleText() override { return getTextFromValue (getParameter().getRealValue()); }

    void paint (juce::Graphics&) override;
};
