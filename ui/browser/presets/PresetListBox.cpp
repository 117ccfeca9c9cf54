#include "ui/browser/presets/PresetListBox.h"

#include "library/presets/Bank.h"
#include "library/presets/PresetManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/controls/PopupClick.h"

namespace
{
enum RowMenuItem
{
    renameItem = 1,
    deleteItem = 2
};
}

OMB_PresetListBoxModel::OMB_PresetListBoxModel (OMB_EditorInterface& editor, juce::ListBox& listToFill)
    : presetManager (editor.getPresetManager()), list (listToFill)
{
}

void OMB_PresetListBoxModel::refresh()
{
    // A load may end at any moment, and the row selected here would then pass for a wish to go back.
    const juce::ScopedValueSetter scope (isRefreshing, true);

    list.updateContent();
    selectCurrentPreset();
}

void OMB_PresetListBoxModel::selectCurrentPreset()
{
    if (const auto current = presetManager.getCurrentFilteredIndex(); current >= 0)
        list.selectRow (current);
    else
        list.deselectAllRows();
}

int OMB_PresetListBoxModel::getNumRows()
{
    return presetManager.getNumFilteredPresets();
}

juce::Component* OMB_PresetListBoxModel::refreshComponentForRow (int row, bool isSelected, juce::Component* existing)
{
    std::unique_ptr<OMB_PresetListBoxComponent> component (static_cast<OMB_PresetListBoxComponent*> (existing));
    const auto* preset = presetManager.getFilteredPreset (row);

    if (preset == nullptr)
        return nullptr;

    if (component == nullptr)
        component = std::make_unique<OMB_PresetListBoxComponent> (presetManager);

    component->setRow (*preset, presetManager.getBankLabel (*preset), getBankImage (*preset), isSelected);
    return component.release();
}

void OMB_PresetListBoxModel::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (const auto* clicked = findRow (row); clicked != nullptr && isPopupClick (event.mods))
        showRowMenu (clicked->getPreset(), event.getScreenPosition());
}

void OMB_PresetListBoxModel::selectedRowsChanged (int row)
{
    if (! isRefreshing)
        presetManager.selectFilteredPreset (row);
}

OMB_PresetListBoxComponent* OMB_PresetListBoxModel::findRow (int row) const
{
    return static_cast<OMB_PresetListBoxComponent*> (list.getComponentForRowNumber (row));
}

const juce::Image& OMB_PresetListBoxModel::getBankImage (const OMB_Preset& preset)
{
    // By the image's own file: two nested banks may share a name, each with a cover of its own.
    const auto file = preset.getBankImageFile();
    const auto [entry, isNew] = bankImages.try_emplace (file.getFullPathName());

    if (isNew)
        entry->second = omb::loadBankImage (file);

    return entry->second;
}

// The menu remembers the preset and not the row, which may show another one by the time an item is chosen.
void OMB_PresetListBoxModel::showRowMenu (const OMB_Preset& preset, juce::Point<int> screenPosition)
{
    juce::PopupMenu menu;
    menu.addItem (renameItem, "Rename...");
    menu.addItem (deleteItem, "Delete...");

    // Not in a window of its own: under X11 the focus would come back from there too late, and be taken from the name.
    const auto options = juce::PopupMenu::Options()
                             .withParentComponent (list.getParentComponent())
                             .withTargetComponent (list)
                             .withTargetScreenArea (juce::Rectangle<int>().withPosition (screenPosition));

    menu.showMenuAsync (options,
                        [model = juce::WeakReference (this), preset] (int item)
                        {
                            if (model != nullptr && item == renameItem)
                                model->startRenaming (preset);
                            else if (model != nullptr && item == deleteItem)
                                model->deletePreset (preset);
                        });
}

void OMB_PresetListBoxModel::startRenaming (const OMB_Preset& preset)
{
    // The news of a rescan may still be on its way.
    refresh();

    const auto& entries = presetManager.getFilteredPresets();
    const auto found = std::ranges::find (entries, preset.path, &OMB_Preset::path);

    if (found == entries.end())
        return;

    const auto row = static_cast<int> (found - entries.begin());
    list.scrollToEnsureRowIsOnscreen (row);

    if (auto* component = findRow (row))
        component->startRenaming();
}

void OMB_PresetListBoxModel::deletePreset (const OMB_Preset& preset)
{
    if (! presetManager.deletePreset (preset))
        showPresetAlert ("The patch could not be deleted.");
}

OMB_PresetListBox::OMB_PresetListBox (OMB_EditorInterface& editor) : ListBox ("preset listbox"), presets (editor, *this)
{
    setRowHeight (60);
    setModel (&presets);
}

OMB_PresetListBox::~OMB_PresetListBox()
{
    setModel (nullptr);
}

void OMB_PresetListBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}
