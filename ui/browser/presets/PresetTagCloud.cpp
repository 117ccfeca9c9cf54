#include "ui/browser/presets/PresetTagCloud.h"

#include "library/presets/BankExportManager.h"
#include "library/presets/PresetManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Links.h"
#include "ui/frame/style/Palette.h"

namespace
{
enum TagMenuItem
{
    exportPack = 1,
    readHelp = 2,
    updateCover = 3
};
}

TagFlow::TagFlow (const std::vector<int>& tagWidths)
{
    constexpr int left = 8, top = 5, gap = 5, rowPitch = 30, rowLimit = 270, bottomMargin = 10;
    int y = top, rowWidth = 0;

    for (const auto tagWidth : tagWidths)
    {
        if (rowWidth + tagWidth + gap >= rowLimit)
        {
            y += rowPitch;
            rowWidth = 0;
        }

        positions.emplace_back (left + rowWidth, y);
        rowWidth += tagWidth + gap;
    }

    height = std::max (minimumHeight, y + rowPitch + bottomMargin);
}

OMB_PresetTagCloud::OMB_PresetTagCloud (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    addChildComponent (newBankOverlay);
    rebuildTagButtons();
}

void OMB_PresetTagCloud::rebuildTagButtons()
{
    tagButtons.clear();

    for (const auto& bank : editor.getPresetManager().getBanks())
        addTagButton (bank.label, bank.folder);

    addTagButton (OMB_Preset::favouritesTag, omb::getBankFolder (OMB_Preset::favouritesTag));

    layoutTagButtons();
    syncTagStates();
}

void OMB_PresetTagCloud::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void OMB_PresetTagCloud::resized()
{
    newBankOverlay.setBounds (getLocalBounds());
}

void OMB_PresetTagCloud::addTagButton (const juce::String& tag, const juce::File& folder)
{
    auto& button = *tagButtons.emplace_back (std::make_unique<OMB_TagButton> (tag, folder));
    button.onToggle = [this, &button] { tagToggled (button); };
    button.onPopupClick = [this, &button] { showTagMenu (button); };
    addAndMakeVisible (button);
}

void OMB_PresetTagCloud::layoutTagButtons()
{
    std::vector<int> widths;

    for (const auto& button : tagButtons)
        widths.push_back (button->getWidth());

    const TagFlow flow (widths);

    for (size_t i = 0; i < tagButtons.size(); ++i)
        tagButtons[i]->setTopLeftPosition (flow.positions[i]);

    setSize (TagFlow::width, std::max (getHeight(), flow.height));
}

void OMB_PresetTagCloud::syncTagStates()
{
    for (const auto& button : tagButtons)
        button->setToggleState (editor.getPresetManager().isTagSelected (button->getButtonText()),
                                juce::dontSendNotification);
}

void OMB_PresetTagCloud::tagToggled (const OMB_TagButton& button)
{
    if (button.getToggleState())
        editor.getPresetManager().addSelectedTag (button.getButtonText());
    else
        editor.getPresetManager().removeSelectedTag (button.getButtonText());

    // Two buttons can bear one name.
    syncTagStates();
}

void OMB_PresetTagCloud::showTagMenu (const OMB_TagButton& button)
{
    juce::PopupMenu menu;
    menu.addItem (exportPack, "Export Pack");
    menu.addSeparator();
    menu.addItem (readHelp, "Read help on how to export a pack");
    menu.addItem (updateCover, "Update the cover image...");

    // The menu belongs to the cloud, because any preset load replaces the button.
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (this).withTargetScreenArea (button.getScreenBounds()),
        [cloud = SafePointer (this), bank = button.getFolder()] (int item)
        {
            if (cloud == nullptr)
                return;

            switch (item)
            {
                case exportPack: cloud->editor.getBankExportManager().exportPackWithChooser (bank); break;
                case readHelp: openLink (BuildSettings::packHelpUrl); break;
                case updateCover: cloud->editor.getBankExportManager().chooseBankImage (bank); break;
                default: break;
            }
        });
}

bool OMB_PresetTagCloud::createBank (const juce::String& name)
{
    if (! editor.getPresetManager().createBankFolder (name))
        return false;

    const auto banks = editor.getPresetManager().getBanks();
    const auto namesake = [&] (const omb::BankFolder& bank) { return bank.folder.getFileName() == name; };

    // A nested bank of that name has a new label now.
    if (std::ranges::count_if (banks, namesake) > 1)
    {
        rebuildTagButtons();
        return true;
    }

    // At the end, where it is easily seen. The next rebuild sorts it in.
    addTagButton (name, omb::getBankFolder (name));
    layoutTagButtons();
    syncTagStates();
    return true;
}
