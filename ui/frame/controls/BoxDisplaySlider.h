#pragma once

#include "ui/frame/controls/NumberDisplaySliderValue.h"

/** A draggable number in a box of 70 by 20, after a label or an icon. */
class OMB_BoxDisplaySlider : public juce::Component, public OMB_FadingComponent
{
public:
    OMB_BoxDisplaySlider (OMB_EditorInterface&, ParameterId, juce::Colour, const juce::String& label,
                          HelpTip = HelpTip::none);

    /** What is white in the icon takes the colour. Only this form has arrows, and only its box fades. */
    OMB_BoxDisplaySlider (OMB_EditorInterface&, ParameterId, juce::Colour, const juce::Drawable& icon,
                          HelpTip = HelpTip::none);

private:
    void fadeChanged() override { value.setFade (getFade()); }
    void resized() override { value.setBounds (getLocalBounds()); }
    void paint (juce::Graphics&) override;

    const juce::String label;
    Icon icon;
    const TintedIconSet arrows = OMB_NumberDisplaySliderValue::makeArrows();

    /** It covers the box, so whatever repaints it repaints the box too. */
    OMB_NumberDisplaySliderValue value;
};
