#include "ui/browser/presets/TagButton.h"

#include "icons/star.h"
#include "library/presets/Preset.h"
#include "ui/frame/controls/PopupClick.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

OMB_TagButton::OMB_TagButton (const juce::String& tag, const juce::File& bankFolder)
    : UnfocusedButton (tag), folder (bankFolder), icon (tag == OMB_Preset::favouritesTag ? Icons::star() : nullptr)
{
    constexpr int padding = 15;
    setSize (getIdealWidth() + padding, 20);
}

int OMB_TagButton::getIdealWidth() const
{
    return icon != nullptr ? icon->getWidth() + 10 : Fonts::getCircularFont14().getStringWidth (getButtonText());
}

void OMB_TagButton::clicked (const juce::ModifierKeys& modifiers)
{
    if (isPopupClick (modifiers))
    {
        juce::NullCheckedInvocation::invoke (onPopupClick);
        return;
    }

    setToggleState (! getToggleState(), juce::dontSendNotification);
    juce::NullCheckedInvocation::invoke (onToggle);
}

void OMB_TagButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto isOn = getToggleState();
    const auto ink = isOn ? juce::Colours::black : Palette::text;
    const auto shadedInk = Palette::surfaceShade (ink, isHovered, isPressed);

    g.setColour (Palette::surfaceShade (isOn ? Palette::accent : Palette::strip, isHovered, isPressed));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);

    if (icon != nullptr)
    {
        using Placement = juce::RectanglePlacement;
        const auto area = getLocalBounds().reduced (4).translated (0, isPressed ? 1 : 0);

        Icons::tinted (*icon, shadedInk)
            ->drawWithin (g, area.toFloat(), Placement::centred | Placement::onlyReduceInSize, 1.0f);
        return;
    }

    const auto sinks = isPressed && ! isPopupClick (juce::ModifierKeys::currentModifiers);

    g.setColour (isOn ? ink : shadedInk);
    g.setFont (Fonts::getCircularFont14());
    g.drawText (getButtonText(), getLocalBounds().translated (0, sinks ? 1 : 0), juce::Justification::centred, false);
}
