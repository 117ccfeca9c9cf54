/*
 * Ties a radio group to a parameter by each button's index in the array: clicking button 2 sets
 * the real value 2, and a real value of 2 switches button 2 on.
 */
#include "ui/frame/controls/ParameterGroupControl.h"

namespace
{
constexpr int radioGroupId = 1321;
} // namespace

OMB_ParameterGroupControl::OMB_ParameterGroupControl (OMB_EditorInterface& editor, ParameterId id)
    : binding (editor, id, [this] (const auto& change) { showChoice ((int) change.real); })
{
}

OMB_ParameterGroupControl::~OMB_ParameterGroupControl()
{
    // A safe pointer turns null when its button is deleted, so a button may go before this object
    // does.
    for (auto& button : buttons)
        if (button != nullptr)
            button->removeListener (this);
}

void OMB_ParameterGroupControl::addButton (juce::Button& button)
{
    button.setRadioGroupId (radioGroupId, juce::dontSendNotification);
    button.addListener (this);
    buttons.add (&button);
    binding.refresh();
}

void OMB_ParameterGroupControl::buttonClicked (juce::Button* button)
{
    if (button->getToggleState())
        binding.setRealValue ((float) buttons.indexOf (button));
}

void OMB_ParameterGroupControl::showChoice (int choice)
{
    // A JUCE array gives a null pointer for an index out of range, so a choice whose button has
    // not been added yet is skipped.
    if (auto button = buttons[choice])
        button->setToggleState (true, juce::dontSendNotification);
}
