/*
 * Shows the tags above the list of presets and keeps both in step with the preset manager. A
 * changed filter arrives as an action message and refreshes the rows alone, while news of renamed,
 * loaded or rescanned presets and of changed bank images goes through onMessage() to a full
 * rebuild. The browser does not hide itself, but asks for it with an action message.
 */
#include "ui/browser/presets/PresetBrowserDialog.h"

#include "icons/importPack.h"
#include "icons/plus.h"
#include "library/presets/BankExportManager.h"
#include "library/presets/PresetManager.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/EditorSize.h"
#include "ui/frame/Layout.h"
#include "ui/frame/Links.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
// The panel's top edge is hidden, so that it hangs from the outline of the preset's name.
const juce::Rectangle panel { 160, -1, 300, 591 };

/** Beyond this, a click that no child takes closes the browser. */
const auto safeArea = juce::Rectangle<int>::leftTopRightBottom (160, 30, 431, 371);

void styleScrollBar (juce::Viewport& viewport)
{
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff606060));
}
} // namespace

OMB_GradientMask::OMB_GradientMask (juce::Colour bottomColour) : colour (bottomColour)
{
    setInterceptsMouseClicks (false, false);
}

void OMB_GradientMask::paint (juce::Graphics& g)
{
    // Full colour is reached at two thirds of the height: at 39 pixels the fade takes the first 26
    // and the rest is solid.
    g.setGradientFill (
        juce::ColourGradient::vertical (colour.withAlpha (0.0f), 0.0f, colour, (float) getHeight() * 0.666f));
    g.fillAll();
}

OMB_PresetBrowserDialog::OMB_PresetBrowserDialog (OMB_EditorInterface& editorToUse)
    : editor (editorToUse),
      newPackButton (*Icons::plus(), "Add Bank Button", Palette::text, OMB_ImageButton::Scaling::natural),
      importButton (*Icons::importPack(), "Export Bank Button", Palette::text, OMB_ImageButton::Scaling::natural),
      presetMessages (editor.getPresetManager(), *this, Delivery::asynchronous),
      packMessages (editor.getBankExportManager(), *this, Delivery::asynchronous)
{
    setSize (EditorSize::width, 650);
    addTagsAndList();
    addButtons();

    editor.getPresetManager().addActionListener (this);
    // The callbacks report later changes, so the list is first filled by hand.
    presetList.getPresets().refresh();
}

OMB_PresetBrowserDialog::~OMB_PresetBrowserDialog()
{
    // The broadcaster keeps a plain pointer, which must not be left behind.
    editor.getPresetManager().removeActionListener (this);
}

void OMB_PresetBrowserDialog::addTagsAndList()
{
    addAt (*this, tagViewport, { 161, 0, 298, 120 });
    // The cloud is a member, so the viewport is told not to delete it.
    tagViewport.setViewedComponent (&tagCloud, false);
    styleScrollBar (tagViewport);

    addAt (*this, presetList, { 161, 121, 298, 420 });
    styleScrollBar (*presetList.getViewport());

    // Added after the list so that it lies in front, over the last 36 pixels of rows.
    addAt (*this, gradientMask, { 161, 505, 298, 39 });
}

void OMB_PresetBrowserDialog::addButtons()
{
    addAt (*this, morePacksButton, { 180, 546, 150, 30 });
    morePacksButton.setOutlineOnly();
    morePacksButton.onClick = [] { openLink (BuildSettings::packShopUrl); };

    // This button and the import button lie within the tag viewport's bounds, so they have to be
    // added after it to stay in front.
    addAt (*this, newPackButton, { 435, 98, 16, 16 });
    newPackButton.setTooltip ("New Pack");
    newPackButton.onClick = [this]
    {
        // The overlay's controls are at the top of the cloud.
        tagViewport.setViewPosition (0, 0);
        tagCloud.openNewBankOverlay();
    };

    addAt (*this, importButton, { 417, 98, 16, 16 });
    importButton.setTooltip ("Import Pack");
    importButton.onClick = [this] { editor.getBankExportManager().importPackWithChooser(); };
}

void OMB_PresetBrowserDialog::mouseDown (const juce::MouseEvent& event)
{
    // Parts of the panel lie outside the safe area too: a click at (400, 560), on the strip beside
    // the packs button, closes the browser.
    if (! safeArea.contains (event.getPosition()))
        sendActionMessage (Action::hidePresetBrowser);
}

void OMB_PresetBrowserDialog::paint (juce::Graphics& g)
{
    constexpr int topBarOverlap = 20, lowerStripHeight = 50;

    g.setColour (Palette::dropDownDim);
    g.fillRect (getLocalBounds().withTop (topBarOverlap));

    g.setColour (Palette::strip);
    g.fillRect (panel.withTop (panel.getBottom() - lowerStripHeight));

    PanelFrame::drawOutline (g, panel);
    // A line at y 120, between tags and list. It takes whatever colour is current after
    // drawOutline().
    g.fillRect (panel.withY (tagViewport.getBottom()).withHeight (1));
}

void OMB_PresetBrowserDialog::actionListenerCallback (const juce::String& action)
{
    if (action == OMB_PresetManager::filteredListChanged)
        presetList.getPresets().refresh();
}

void OMB_PresetBrowserDialog::onMessage (const OMB_Message& message)
{
    switch (message.type)
    {
        case MessageType::presetNameChanged:
        case MessageType::presetChangeEnded:
        case MessageType::presetsRescanned:
        case MessageType::bankImageChanged: rebuild(); break;
        default: break;
    }
}

void OMB_PresetBrowserDialog::rebuild()
{
    tagCloud.rebuildTagButtons();
    // Must come before refresh(), which asks for the covers again and would otherwise get the old
    // ones.
    presetList.getPresets().forgetBankImages();
    presetList.getPresets().refresh();
}
