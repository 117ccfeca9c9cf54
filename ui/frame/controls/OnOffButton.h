/*
 * Declares a toggle that stays tied to one on/off parameter through the binding it owns.
 */
#pragma once

#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/controls/UnfocusedButton.h"

/** The power button of a module. */
class OMB_OnOffButton : public UnfocusedButton
{
public:
    OMB_OnOffButton (OMB_EditorInterface&, ParameterId);

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    ParameterBinding binding;
};
