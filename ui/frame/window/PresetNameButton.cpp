/*
 * Paints the preset's name in an outlined frame whose fill and text shade follow the mouse, with
 * two arrow buttons stacked at the right. The arrows call the preset manager directly through the
 * editor, which must outlive this button. They leave the text alone: a new name has to come in
 * through setPresetName.
 */
#include "ui/frame/window/PresetNameButton.h"

#include "icons/chevronDown.h"
#include "icons/chevronUp.h"
#include "library/presets/PresetManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_PresetNameButton::OMB_PresetNameButton (OMB_EditorInterface& editor, const juce::String& componentName)
    : UnfocusedButton (componentName),
      upButton (*Icons::chevronUp(), "Load Next Preset Button", Palette::text, OMB_ImageButton::Scaling::natural),
      downButton (*Icons::chevronDown(), "Load Prev Preset Button", Palette::text, OMB_ImageButton::Scaling::natural)
{
    // The arrows cover x 273 to 300 and y 0 to 30, and do not follow a resize.
    addAt (*this, upButton, { 273, 0, 27, 15 });
    upButton.setVerticalOffset (2);
    upButton.onClick = [&editor] { editor.getPresetManager().selectAdjacentPreset (true); };

    addAt (*this, downButton, { 273, 15, 27, 15 });
    downButton.setVerticalOffset (-2);
    downButton.onClick = [&editor] { editor.getPresetManager().selectAdjacentPreset (false); };
}

void OMB_PresetNameButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    if (isHovered || isPressed)
    {
        g.setColour (Palette::surfaceShade (Palette::background, isHovered, isPressed));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);
    }

    PanelFrame::drawOutline (g, getLocalBounds());

    g.setFont (Fonts::getCircularFont14());
    g.setColour (Palette::textShade (Palette::text, isHovered, isPressed));
    // The false cuts a long name short without an ellipsis.
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}
