#pragma once

#include "ui/browser/presets/NamingControls.h"

class OMB_EditorInterface;
class OMB_PresetManager;

/** Saves the instrument's sound as a preset in one of the banks. Message thread only.

    It closes once the file is written. Otherwise it says what was wrong, and keeps what the user has typed.
*/
class OMB_SaveAsDialog : public Dialog
{
public:
    explicit OMB_SaveAsDialog (OMB_EditorInterface&);

private:
    void saveClicked();
    void save (const juce::String& name);

    OMB_PresetManager& presetManager;
    NamingControls controls { *this };
    DialogComboBox bankBox { "bank combo" };
};
