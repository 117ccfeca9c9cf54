/*
 * Lays out the strip's buttons and turns clicks into action messages for the main window, direct
 * calls on the preset manager, level manager and parameters, or links and folders opened outside
 * the editor. The preset's name flows the other way: preset messages arrive through the
 * subscription, and refreshPresetName copies the manager's current name into its button. The menu
 * is asynchronous, so openMenu only builds and shows it, and the choice comes back later through
 * menuItemChosen.
 */
#include "ui/frame/window/TopBar.h"

#include "core/engine/LevelManagerInterface.h"
#include "icons/makerLogo.h"
#include "icons/menu.h"
#include "library/folders/FileManager.h"
#include "library/presets/PresetManager.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/Links.h"
#include "ui/frame/controls/ParameterBinding.h"

// JUCE reports 0 when a menu is dismissed without a choice, so no item may have the value 0. The
// gaps in the numbering do no harm, because the values are only cast to int for the menu and back
// again for the switch.
enum class VDTopBar::MenuItem
{
    openPackFolder = 1,
    getPacks = 2,
    rescanPacks = 3,
    resetLevels = 19,
    openBonusSamples = 21,
    clearNotes = 28
};

namespace
{
/** In place of a folder that is missing, JUCE would show its parent. */
void reveal (const juce::File& folder)
{
    if (folder.isDirectory())
        folder.revealToUser();
}
} // namespace

// The subscription is the last member, so it is built after the buttons that its messages update
// and destroyed before them.
VDTopBar::VDTopBar (OMB_EditorInterface& editorToUse)
    : editor (editorToUse), menuButton (*Icons::menu(), "Menu", Palette::text, OMB_ImageButton::Scaling::natural),
      makerLogoButton (*Icons::makerLogo(), "Logo Button", Palette::makerLogo, OMB_ImageButton::Scaling::natural),
      presetMessages (editor.getPresetManager(), *this, Delivery::asynchronous)
{
    setSize (1000, 70);
    // An opaque component promises to cover its whole area, since JUCE does not draw what lies
    // behind it. This holds only while paint fills everything.
    setOpaque (true);

    logoButton.onClick = [this] { sendActionMessage (Action::showWelcomePanel); };
    presetNameButton.onClick = [this] { sendActionMessage (Action::showPresetBrowser); };
    menuButton.onClick = [this] { openMenu(); };
    saveButton.onClick = [this] { sendActionMessage (Action::showSaveAsDialog); };
    newButton.onClick = [this] { startNewPreset(); };
    makerLogoButton.onClick = [] { openLink (BuildSettings::homeUrl); };

    addAndMakeVisible (logoButton);
    addAt (*this, presetNameButton, { 160, 20, 300, 30 });
    addAt (*this, menuButton, { 500, 24, 23, 23 });
    addAt (*this, saveButton, 543, 30);
    addAt (*this, newButton, 593, 30);
    addAt (*this, makerLogoButton, { 862, 24, 58, 21 });
    addAt (*this, fileRenderControl, { 623, 22, 110, 30 });

    saveButton.setTooltip ("Save Sound");
    newButton.setTooltip ("New Sound");

    refreshPresetName();
}

void VDTopBar::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void VDTopBar::onMessage (const OMB_Message& message)
{
    switch (message.type)
    {
        case MessageType::presetNameChanged:
        case MessageType::presetChangeEnded:
        case MessageType::presetsRescanned:
        case MessageType::presetRenamed: refreshPresetName(); break;
        default: break;
    }
}

void VDTopBar::refreshPresetName()
{
    presetNameButton.setPresetName (editor.getPresetManager().getCurrentPreset().name);
}

// The name is refreshed here directly because preset messages are delivered asynchronously; the
// button would otherwise show the old name until one arrived.
void VDTopBar::startNewPreset()
{
    editor.getPresetManager().loadDefaultPreset();
    sendActionMessage (Action::hidePresetBrowser);
    refreshPresetName();
}

void VDTopBar::openMenu()
{
    juce::PopupMenu menu;

    menu.addSectionHeader ("Patches");
    menu.addItem ((int) MenuItem::openPackFolder, "Open Pack folder");
    menu.addItem ((int) MenuItem::rescanPacks, "Re-scan Pack folder");
    menu.addItem ((int) MenuItem::getPacks, "Get new Brontal Packs");
    menu.addSeparator();
    menu.addItem ((int) MenuItem::clearNotes, "Clear all playing notes");
    menu.addItem ((int) MenuItem::resetLevels, "Set all level sliders to 0 dB");
    menu.addSectionHeader ("Extras");
    menu.addItem ((int) MenuItem::openBonusSamples, "Open \"Bonus Samples\" folder");

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (menuButton)
                             .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::downwards);

    // This returns at once, and the bar may be deleted while the menu is still open. The
    // SafePointer then turns null and the choice is dropped.
    menu.showMenuAsync (options,
                        [topBar = SafePointer (this)] (int result)
                        {
                            if (topBar != nullptr)
                                topBar->menuItemChosen ((MenuItem) result);
                        });
}

// A dismissed menu arrives here too, as the value 0, which matches no case and does nothing. The
// file manager is dereferenced before the switch, so its instance must exist even for items that
// need no folder.
void VDTopBar::menuItemChosen (MenuItem item)
{
    const auto& folders = *OMB_FileManager::getInstance();

    switch (item)
    {
        case MenuItem::openPackFolder: reveal (folders.getPatchesFolder()); break;
        case MenuItem::openBonusSamples: reveal (folders.getBonusSamplesFolder()); break;
        case MenuItem::getPacks: openLink (BuildSettings::packShopUrl); break;
        case MenuItem::resetLevels: resetLevels(); break;
        case MenuItem::clearNotes: editor.getLevelManager().allNotesOff(); break;

        // The scan comes first, so that the filtered list is updated after the presets have been
        // read again.
        case MenuItem::rescanPacks:
            editor.getPresetManager().rescanPresets();
            editor.getPresetManager().updateFilteredList();
            break;
    }
}

// Each binding is a temporary that lasts for one reset. The value set is the parameter's own
// default, so the "0 dB" in the menu rests on the defaults of the parameters listed here. A new
// level slider has to be added to this list to be reset with the others.
void VDTopBar::resetLevels()
{
    using enum ParameterId;

    for (const auto id : { mixerLevelCh1, mixerLevelCh2, mixerLevelCh3, distortionOutputVol, outputLevel,
                           compressorOutGain, limiter1Threshold, limiter2Threshold, compressorThreshold })
        ParameterBinding (editor, id).resetToDefault();
}
