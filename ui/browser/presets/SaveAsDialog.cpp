#include "ui/browser/presets/SaveAsDialog.h"

#include "library/presets/PresetManager.h"
#include "ui/browser/presets/PresetName.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
const juce::Rectangle box { 160, 49, 300, 170 };
}

OMB_SaveAsDialog::OMB_SaveAsDialog (OMB_EditorInterface& editor)
    : Dialog ({ .box = box,
                .cornerSize = PanelFrame::cornerSize,
                .outline = Palette::outline,
                .backdrop = Palette::dropDownDim,
                .backdropTop = 50 }),
      presetManager (editor.getPresetManager())
{
    const auto current = presetManager.getCurrentPreset();

    controls.layOut (box, 169);
    controls.nameField.setText (current.name, false);
    controls.saveButton.onClick = [this] { saveClicked(); };
    controls.cancelButton.onClick = [this] { close(); };

    addAt (*this, bankBox, { 180, 119, 260, 30 });
    bankBox.setChoices (presetManager.getBankNames());
    bankBox.select (current.bank);
}

void OMB_SaveAsDialog::saveClicked()
{
    const auto name = controls.nameField.getText();

    switch (checkPresetName (name))
    {
        case PresetNameFault::none: save (name); break;
        case PresetNameFault::empty: controls.refuse ("You'll need to name the preset first!"); break;

        case PresetNameFault::illegalCharacter:
            controls.refuse ("Ooops! You've got some funny letters in the patch name");
            break;
    }
}

void OMB_SaveAsDialog::save (const juce::String& name)
{
    const auto bank = bankBox.getText();

    if (presetManager.saveNewPreset (name, bank.isEmpty() ? OMB_Preset::defaultBank : bank))
        close();
    else
        controls.refuse ("The preset could not be saved. Nothing was changed.");
}
