#include "ui/browser/presets/SaveAsDialog.h"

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
      presetManager (editor.getPresetManager()), banks (presetManager.getBanks())
{
    const auto current = presetManager.getCurrentPresetWithItsFile();

    controls.layOut (box, 169);
    controls.nameField.setText (current.name, false);
    controls.saveButton.onClick = [this] { saveClicked(); };
    controls.cancelButton.onClick = [this] { close(); };

    addAt (*this, bankBox, { 180, 119, 260, 30 });
    juce::StringArray labels;

    for (const auto& bank : banks)
        labels.add (bank.label);

    bankBox.setChoices (labels);

    // A preset without a file of its own belongs to the bank of its name at the top of the library.
    const auto folder =
        current.path != juce::File() ? current.path.getParentDirectory() : omb::getBankFolder (current.bank);
    const auto own = std::ranges::find (banks, folder, &omb::BankFolder::folder);

    if (own != banks.end())
        bankBox.setSelectedId (static_cast<int> (own - banks.begin()) + 1, juce::dontSendNotification);

    // Over the controls, which stay as they were for a "no".
    addChildComponent (question);
    question.setBounds (box);
    question.onYes = [this] { write (controls.nameField.getText(), OMB_PresetManager::Replacing::agreed); };
    question.onNo = [this] { controls.nameField.grabKeyboardFocus(); };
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

// Each item of the box stands for one folder, as banks may share a name.
juce::File OMB_SaveAsDialog::getChosenFolder() const
{
    const auto chosen = bankBox.getSelectedId() - 1;
    return chosen >= 0 && chosen < static_cast<int> (banks.size()) ? banks[static_cast<size_t> (chosen)].folder
                                                                   : omb::getBankFolder (OMB_Preset::defaultBank);
}

void OMB_SaveAsDialog::save (const juce::String& name)
{
    if (const auto other = presetManager.findPresetInTheWay (name, getChosenFolder()))
        question.ask (other->name.isNotEmpty() ? other->name : other->path.getFileNameWithoutExtension(),
                      presetManager.getBankLabel (*other));
    else
        write (name, OMB_PresetManager::Replacing::nothing);
}

void OMB_SaveAsDialog::write (const juce::String& name, OMB_PresetManager::Replacing replacing)
{
    if (presetManager.saveNewPreset (name, getChosenFolder(), replacing))
        close();
    else
        controls.refuse ("The preset could not be saved. Nothing was changed.");
}
