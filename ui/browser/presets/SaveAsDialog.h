#pragma once

#include "library/presets/PresetManager.h"
#include "ui/browser/presets/NamingControls.h"
#include "ui/browser/presets/ReplaceQuestion.h"

class OMB_EditorInterface;

/** Saves the instrument's sound as a preset in one of the banks. Message thread only.

    It closes once the file is written. Otherwise it says what was wrong, and keeps what the user has typed. It offers
    the current preset's name and the bank whose folder holds it, and these lead to the preset's own file. Before it
    replaces the file of any other preset, it asks.
*/
class OMB_SaveAsDialog : public Dialog
{
public:
    explicit OMB_SaveAsDialog (OMB_EditorInterface&);

private:
    void saveClicked();
    void save (const juce::String& name);
    void write (const juce::String& name, OMB_PresetManager::Replacing);
    juce::File getChosenFolder() const;

    OMB_PresetManager& presetManager;
    const std::vector<omb::BankFolder> banks;
    NamingControls controls { *this };
    DialogComboBox bankBox { "bank combo" };
    ReplaceQuestion question;
};
