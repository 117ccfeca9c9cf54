#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/Icons.h"

/** One tag of the cloud, which sizes itself to fit: a bank's name, or a star for the favourites.

    Its button text is the tag. A click flips it and a pop-up click does not, so use the two callbacks below.
*/
class OMB_TagButton : public UnfocusedButton
{
public:
    /** The folder is that of the bank, which its menu acts on. */
    OMB_TagButton (const juce::String& tag, const juce::File& folder);

    const juce::File& getFolder() const noexcept { return folder; }

    std::function<void()> onToggle, onPopupClick;

private:
    using Button::clicked;

    int getIdealWidth() const;
    void clicked (const juce::ModifierKeys&) override;
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const juce::File folder;
    const Icon icon; ///< Null for a bank.
};
