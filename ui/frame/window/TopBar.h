#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "ui/frame/window/LogoButton.h"
#include "ui/frame/window/PresetNameButton.h"
#include "ui/panels/record/FileRenderControl.h"

/** The strip across the top: the logos, the preset's name, the menu and the Save and New buttons. It asks the main
    window for overlays by Action. Message thread only.
*/
class VDTopBar : public juce::Component, public juce::ActionBroadcaster, private OMB_MessageListener
{
public:
    explicit VDTopBar (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;

private:
    enum class MenuItem;

    void onMessage (const OMB_Message&) override;
    void refreshPresetName();
    void startNewPreset();

    void openMenu();
    void menuItemChosen (MenuItem);
    void resetLevels();

    OMB_EditorInterface& editor;

    OMB_LogoButton logoButton;
    OMB_PresetNameButton presetNameButton { editor, "Preset Browser Button" };
    OMB_ImageButton menuButton, makerLogoButton;
    OMB_TextButton saveButton { "Save" }, newButton { "New" };
    VDFileRenderControl fileRenderControl { editor };

    const MessageSubscription presetMessages;

    JUCE_DECLARE_NON_COPYABLE (VDTopBar)
};
