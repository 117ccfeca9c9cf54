/*
 * Paints a box with centred text from six colours stored on the button itself. The setters file
 * them under the colour ids, and getColours picks the "on" or "off" three at each paint and shades
 * them for hover and press. Text size and corner style are plain fields that paintButton reads
 * afresh, so changing one shows at the next repaint.
 */
#include "ui/frame/controls/Button.h"

#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_Button::OMB_Button (const juce::String& label) : UnfocusedButton (label)
{
    // Fills all six ids, so that findColour finds each of them on the button before an owner has
    // set any.
    setOnColours ({ juce::Colours::black, juce::Colours::black, juce::Colours::black });
    setOffColours ({ juce::Colours::black, juce::Colours::black, juce::Colours::black });
}

OMB_Button::OMB_Button (OMB_EditorInterface& editor, const juce::String& identifier, const juce::String& label,
                        HelpTip tip)
    : OMB_Button (label)
{
    setComponentID (identifier);
    // The other constructor leaves this optional empty, so a button made from a text alone has no
    // help tip.
    helpTip.emplace (editor, *this, tip);
}

void OMB_Button::setOnColours (const Colours& colours)
{
    setColour (backgroundOnColourId, colours.background);
    setColour (outlineOnColourId, colours.outline);
    setColour (textOnColourId, colours.text);
}

void OMB_Button::setOffColours (const Colours& colours)
{
    setColour (backgroundOffColourId, colours.background);
    setColour (outlineOffColourId, colours.outline);
    setColour (textOffColourId, colours.text);
}

OMB_Button::Colours OMB_Button::getColours (bool isHovered, bool isPressed) const
{
    const auto isSwitch = getClickingTogglesState();
    // A push button counts as on whatever its toggle state, so the "off" colours have no effect
    // until clicking toggles it. A switch that is off takes all three "off" colours.
    const auto isOn = ! isSwitch || getToggleState();
    // Text on a switch is shaded like its surface, while a push button's text has a shade function
    // of its own.
    const auto textShade = isSwitch ? Palette::surfaceShade : Palette::textShade;

    return { Palette::surfaceShade (findColour (isOn ? backgroundOnColourId : backgroundOffColourId), isHovered,
                                    isPressed),
             Palette::surfaceShade (findColour (isOn ? outlineOnColourId : outlineOffColourId), isHovered, isPressed),
             textShade (findColour (isOn ? textOnColourId : textOffColourId), isHovered, isPressed) };
}

void OMB_Button::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto colours = getColours (isHovered, isPressed);
    const auto face = getLocalBounds().toFloat().reduced (0.5f);

    g.setColour (colours.background);

    if (rounded)
    {
        g.fillRoundedRectangle (face, PanelFrame::cornerSize);
        PanelFrame::drawOutline (g, getLocalBounds(), colours.outline);
    }
    else
    {
        g.fillRect (face);
        g.setColour (colours.outline);
        g.drawRect (face);
    }

    g.setColour (colours.text);
    g.setFont (Fonts::getCircularFont ((float) fontSize));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}
