#pragma once

#include "ui/frame/Mixins.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"
#include "ui/frame/style/Icons.h"

/** An icon and a text, grey while off. The icon is scaled to the room that the text leaves; its white is tinted. */
class OMB_ImageParameterButton : public UnfocusedButton, public HelpTipClient, public OMB_FadingComponent
{
public:
    enum class Frame
    {
        none,
        outlined
    };

    enum class TextSide
    {
        left,
        right
    };

    /** Toggles a switch parameter. It does so from onClick, so an owner who replaces that takes over the writing. */
    OMB_ImageParameterButton (OMB_EditorInterface&, ParameterId, juce::Colour onColour, const juce::Drawable& icon,
                              const juce::String& text, Frame, HelpTip = HelpTip::none);

    /** A plain button of the same look. */
    OMB_ImageParameterButton (OMB_EditorInterface&, juce::Colour onColour, const juce::Drawable& icon,
                              const juce::String& text, TextSide, HelpTip = HelpTip::none);

    /** One more pixel above and below the icon. */
    void setWideIconMargin();

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;
    void fadeChanged() override { repaint(); }

    const juce::Colour onColour;
    const TintedIconSet onIcons, offIcons;
    const TextSide textSide;
    Frame frame = Frame::none;
    int iconMargin = 4;
    std::optional<ParameterBinding> binding;
};
