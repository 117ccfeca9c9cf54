/*
 * Keeps a combo box and a choice parameter in step. Choice n belongs to the item with id n + 1, as
 * JUCE keeps id 0 for no selection, and both directions convert by that offset. The fading variant
 * adds its own items and look, and paints the closed box itself.
 */
#include "ui/frame/controls/ParameterComboBox.h"

#include "icons/dropDownArrow.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"

OMB_ParameterComboBox::OMB_ParameterComboBox (OMB_EditorInterface& editor, ParameterId id, HelpTip tip)
    : HelpTipClient (editor, *this, tip),
      binding (editor, id,
               [this] (const auto& change)
               { setSelectedId ((int) change.real + firstItemId, juce::dontSendNotification); })
{
    setWantsKeyboardFocus (false);
    setTitle (binding.getInfo().displayName);

    onChange = [this]
    {
        // An id of 0 means that nothing is selected, and the parameter is then left alone. The
        // item with id 3 sets choice 2.
        if (const auto itemId = getSelectedId(); itemId >= firstItemId)
            binding.setRealValue ((float) (itemId - firstItemId));
    };
}

void OMB_ParameterComboBox::lookAndFeelChanged()
{
    ComboBox::lookAndFeelChanged();

    // That made a new label, which covers the box. The box must see the mouse itself, for its shading and its tip.
    for (auto* child : getChildren())
        child->setInterceptsMouseClicks (false, false);
}

OMB_FadingParameterComboBox::OMB_FadingParameterComboBox (OMB_EditorInterface& editor, ParameterId id,
                                                          const juce::StringArray& items, HelpTip tip)
    : OMB_ParameterComboBox (editor, id, tip), arrow (Icons::dropDownArrow())
{
    setLookAndFeel (&listLook);
    addItemList (items, firstItemId);
    // The selection is made without a notification, so building the box does not write to the
    // parameter.
    showCurrentChoice();
}

OMB_FadingParameterComboBox::~OMB_FadingParameterComboBox()
{
    // An open list draws with the look-and-feel too.
    hidePopup();
    // The look is a member and is destroyed before the ComboBox base, which must not be left
    // pointing to it.
    setLookAndFeel (nullptr);
}

void OMB_FadingParameterComboBox::paint (juce::Graphics& g)
{
    g.setColour (ControlStyle::boxColour (isMouseOverOrDragging(), isMouseButtonDown(), getFade()));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 1.0f);

    const auto content = getLocalBounds().withTrimmedLeft (8).withTrimmedRight (arrow->getWidth());

    g.setColour (ControlStyle::fadedText (Palette::accent, getFade()));
    g.setFont (Fonts::getCircularFont14());
    g.drawText (getText(), content, juce::Justification::centredLeft);
    ControlStyle::drawIcon (g, *arrow, content, juce::RectanglePlacement::xRight, 1.0f - getFade());
}
