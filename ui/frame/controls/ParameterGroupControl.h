#pragma once

#include "ui/frame/controls/ParameterBinding.h"

/** Makes a radio group of some buttons, one for each choice of a parameter. Their owner places them. */
class OMB_ParameterGroupControl : private juce::Button::Listener
{
public:
    OMB_ParameterGroupControl (OMB_EditorInterface&, ParameterId);
    ~OMB_ParameterGroupControl() override;

    /** In the order of the choices. */
    void addButton (juce::Button&);

private:
    void buttonClicked (juce::Button*) override;
    void showChoice (int choice);

    juce::Array<juce::Component::SafePointer<juce::Button>> buttons;
    ParameterBinding binding;
};
