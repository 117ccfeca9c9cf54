/*
 * Floats a bubble with a caption, a value and a unit in the main window and points it at a
 * control. show() attaches it to the window, each value text then places it, and dismiss()
 * detaches it. JUCE asks getContentSize() for the size while placing the bubble, so both texts
 * have to be stored before that.
 */
#include "ui/frame/controls/PopupDisplayComponent.h"

#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

OMB_PopupDisplayComponent::OMB_PopupDisplayComponent (OMB_EditorInterface& editorToUse, juce::Component& control,
                                                      const juce::String& unitText)
    : editor (editorToUse), owner (control), unit (unitText)
{
    setAlwaysOnTop (true);
    setAllowedPlacement (left);
}

void OMB_PopupDisplayComponent::show (const juce::String& newCaption)
{
    caption = newCaption;
    editor.getMainWindow().addAndMakeVisible (this);
}

void OMB_PopupDisplayComponent::dismiss()
{
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);
}

void OMB_PopupDisplayComponent::pointAtOwner (const juce::String& text, int shift)
{
    const auto* parent = getParentComponent();

    // Without a parent there is no coordinate space to place the bubble in, and the text is not
    // stored either.
    if (parent == nullptr)
        return;

    // Has to come before setPosition(), which measures the stored text. The explicit repaint
    // covers a new text that leaves the bounds as they were.
    if (std::exchange (valueText, text) != text)
        repaint();

    setPosition (parent->getLocalArea (&owner, owner.getLocalBounds()).translated (shift, 0));
}

void OMB_PopupDisplayComponent::getContentSize (int& width, int& height)
{
    const auto font = Fonts::getBebasFont20();
    const auto isEmpty = caption.isEmpty() || valueText.isEmpty();

    // The wider text decides: widths of 52 and 40 give 82. If either text is empty, the content
    // shrinks to nothing.
    width = isEmpty ? 0 : std::max (font.getStringWidth (valueText), font.getStringWidth (caption)) + 30;
    height = isEmpty ? 0 : 45;
}

void OMB_PopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
{
    constexpr int margin = 8, maxLines = 5;

    g.setColour (juce::Colours::white);
    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText (caption.toLowerCase(), margin, 0, width, height / 2, juce::Justification::left, maxLines);

    g.setColour (Palette::accent);
    g.setFont (Fonts::getBebasFont20());
    g.drawFittedText (valueText.toLowerCase(), margin, height / 2, width, height / 2, juce::Justification::left,
                      maxLines);

    g.setFont (Fonts::getCircularFont12());
    g.drawText (unit, width - 30, height - 20, 25, 20, juce::Justification::right);
}
