#pragma once

#include "ui/browser/presets/PresetListBoxComponent.h"

#include <map>

class OMB_EditorInterface;

/** Shows the preset manager's filtered list in a list box, and asks for the preset whose row the user chooses.
    Message thread only.
*/
class OMB_PresetListBoxModel : public juce::ListBoxModel
{
public:
    OMB_PresetListBoxModel (OMB_EditorInterface&, juce::ListBox&);

    /** Shows the list as it is now, with the current preset selected. This never asks for a load. */
    void refresh();

    /** The next refresh reads the banks' cover images again. */
    void forgetBankImages() { bankImages.clear(); }

    int getNumRows() override;
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void selectedRowsChanged (int row) override;

private:
    void selectCurrentPreset();
    OMB_PresetListBoxComponent* findRow (int row) const;
    const juce::Image& getBankImage (const OMB_Preset&);

    void showRowMenu (const OMB_Preset&, juce::Point<int> screenPosition);
    void startRenaming (const OMB_Preset&);
    void deletePreset (const OMB_Preset&);

    OMB_PresetManager& presetManager;
    juce::ListBox& list;
    std::map<juce::String, juce::Image> bankImages; ///< By the full path of the cover file.
    bool isRefreshing = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (OMB_PresetListBoxModel)
    JUCE_DECLARE_NON_COPYABLE (OMB_PresetListBoxModel)
};

/** The list of presets, with its model. */
class OMB_PresetListBox : public juce::ListBox
{
public:
    explicit OMB_PresetListBox (OMB_EditorInterface&);
    ~OMB_PresetListBox() override;

    OMB_PresetListBoxModel& getPresets() noexcept { return presets; }

    void paint (juce::Graphics&) override;

private:
    OMB_PresetListBoxModel presets;
};
