#pragma once

#include "ui/browser/Dialog.h"

/** The controls with which the user names something new: a text field, "save" and "cancel" in a row further down, and
    above them a line that says why a name was refused. Message thread only.
*/
struct NamingControls
{
    explicit NamingControls (juce::Component& parent);

    /** The area is that of the box around the controls. */
    void layOut (juce::Rectangle<int> area, int buttonRowY);

    /** The reason stays until the name is changed. */
    void refuse (const juce::String& reason);

    DialogTextField nameField;
    AccentButton saveButton { "save" };
    OMB_Button cancelButton { "cancel" };
    juce::Label message { "message" };
};
