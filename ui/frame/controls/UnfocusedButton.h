#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The base of the editor's buttons. It never takes the keyboard, so the computer keys play on after a click. */
class UnfocusedButton : public juce::Button
{
protected:
    explicit UnfocusedButton (const juce::String& text) : Button (text) { setWantsKeyboardFocus (false); }
};
