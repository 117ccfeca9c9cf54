#pragma once

#include "ui/frame/controls/NumberDisplaySliderValue.h"

/** A draggable number under a label, with small arrows that light up for the mouse. It takes the size of its style,
    or more width where a long label would push the arrows out.
*/
class OMB_NumberDisplaySlider : public juce::Component, public OMB_FadingComponent, private juce::ActionListener
{
public:
    enum class Style
    {
        compact = 0,    ///< 70 by 35
        narrow = 1,     ///< 30 by 35, without the unit
        large = 2,      ///< 70 by 50
        medium = 3,     ///< 40 by 40
        mediumQuiet = 4 ///< The same with a smaller, paler label
    };

    OMB_NumberDisplaySlider (OMB_EditorInterface&, ParameterId, const juce::String& label, juce::Colour, Style,
                             HelpTip = HelpTip::none);

    void setValueSnapper (BoundSlider::ValueSnapper snapper) { value.setValueSnapper (std::move (snapper)); }

private:
    enum class HoverState
    {
        outside,
        inside,
        down
    };

    int getLabelWidth() const;

    void actionListenerCallback (const juce::String& message) override;
    void fadeChanged() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    const juce::String label;
    const Style style;
    const TintedIconSet arrows = OMB_NumberDisplaySliderValue::makeArrows();
    HoverState hoverState = HoverState::outside;
    OMB_NumberDisplaySliderValue value;
};

/** A medium display for a parameter that is an option too: every change also goes into the settings, normalised. */
class OMB_NumberDisplaySliderGlobalVal : public OMB_NumberDisplaySlider
{
public:
    OMB_NumberDisplaySliderGlobalVal (OMB_EditorInterface&, ParameterId, const juce::String& settingsKey,
                                      const juce::String& label, juce::Colour);

private:
    ParameterBinding binding;
};
