#pragma once

#include "ui/frame/controls/SimpleButtons.h"

class OMB_EditorInterface;

/** Shows the current preset's name. Two arrows at its right end step through the filtered list, without clicking it. */
class OMB_PresetNameButton : public UnfocusedButton
{
public:
    OMB_PresetNameButton (OMB_EditorInterface&, const juce::String& componentName);

    void setPresetName (const juce::String& name) { setButtonText (name); }

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    OMB_ImageButton upButton, downButton;
};
