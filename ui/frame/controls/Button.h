#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"

/** A box with a text, in colours that its owner sets: a push button, or a switch once clicking toggles it. */
class OMB_Button : public UnfocusedButton
{
public:
    /** A push button uses the "on" colours. One that nobody has set is black. */
    enum ColourIds
    {
        backgroundOnColourId = 1,
        backgroundOffColourId = 2,
        outlineOnColourId = 3,
        outlineOffColourId = 4,
        textOnColourId = 5,
        textOffColourId = 6
    };

    struct Colours
    {
        juce::Colour background, outline, text;
    };

    explicit OMB_Button (const juce::String& text);
    OMB_Button (OMB_EditorInterface&, const juce::String& identifier, const juce::String& text,
                HelpTip = HelpTip::none);

    void setOnColours (const Colours&);
    void setOffColours (const Colours&);

    int fontSize = 14;
    bool rounded = false;

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;
    Colours getColours (bool isHovered, bool isPressed) const;

    std::optional<HelpTipClient> helpTip;
};
