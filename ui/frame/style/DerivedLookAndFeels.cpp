/*
 * Replaces parts of the shared look for the help menu and for the filter type's combo box. The
 * menu code relies on the base class to split an item into icon and text areas, and changes only
 * the colours and the mark for a ticked item. The combo box is painted in two passes: drawComboBox
 * draws the frame, then drawLabel, whose label covers the whole box, draws curve, arrow and text.
 */
#include "ui/frame/style/DerivedLookAndFeels.h"

#include "icons/bandPass.h"
#include "icons/dropDownArrow.h"
#include "icons/highPass.h"
#include "icons/lowPass.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/PanelFrame.h"

void OMB_HelpPopUpItemLnf::drawMenuItem (juce::Graphics& g, const MenuItem& item)
{
    auto textColour = juce::Colours::white;

    // An inactive item gets neither the fill nor the highlighted text colour, even under the
    // mouse.
    if (item.isHighlighted && item.isActive)
    {
        g.setColour (Palette::accent);
        g.fillRoundedRectangle (item.getFace().toFloat(), PanelFrame::cornerSize);
        textColour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    auto area = drawMenuIcon (g, item);
    // This strip on the right is kept free of text, since the dot of a ticked item is drawn in it,
    // 4 pixels past the text area.
    area.removeFromRight (juce::roundToInt (item.getMaxFontHeight()));
    g.setColour (textColour);

    if (item.isTicked)
        g.fillEllipse (juce::Rectangle (area.getRight() + 4, area.getCentreY() - 2, 4, 4).toFloat());

    g.setFont (getPopupMenuFont());
    g.drawFittedText (item.text, area.withTrimmedRight (3), juce::Justification::centredLeft, 1);
}

// The curves are tinted once here, as copies, so painting does no colour work and the untinted
// originals can go at once. The arrow keeps its own colours.
OMB_FilterTypePopLnf::OMB_FilterTypePopLnf()
    : LookAndFeel_OMB (compactMenus), arrowIcon (Icons::dropDownArrow()),
      lowPassIcon (Icons::tinted (*Icons::lowPass(), Palette::accent)),
      bandPassIcon (Icons::tinted (*Icons::bandPass(), Palette::accent)),
      highPassIcon (Icons::tinted (*Icons::highPass(), Palette::accent))
{
}

void OMB_FilterTypePopLnf::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int,
                                         int, juce::ComboBox& box)
{
    // Passing true counts the children as well, so the frame also lights up while the mouse is
    // over one of them.
    g.setColour (ControlStyle::boxShade (Palette::outline, box.isMouseOver (true), isButtonDown));
    g.drawRect (juce::Rectangle (width, height).toFloat().reduced (0.5f), 1.0f);
}

void OMB_FilterTypePopLnf::drawLabel (juce::Graphics& g, juce::Label& label)
{
    using Placement = juce::RectanglePlacement;

    // The label lies over the whole box, so it must let clicks through or the box would not open
    // its list.
    label.setInterceptsMouseClicks (false, false);

    const auto bounds = label.getLocalBounds();
    const auto iconArea = bounds.withTrimmedLeft (8).withTrimmedRight (5);

    if (const auto* curve = findCurve (label.getText()))
        ControlStyle::drawIcon (g, *curve, iconArea, Placement::xLeft);

    ControlStyle::drawIcon (g, *arrowIcon, iconArea, Placement::xRight);

    g.setFont (getLabelFont (label));
    g.setColour (Palette::accent);
    g.drawFittedText (label.getText(), bounds.withX (curveColumnWidth), juce::Justification::centredLeft, 1);
}

// The match is exact, so "LP" finds nothing. The pointer belongs to this object, and null means
// that no curve is drawn.
const juce::Drawable* OMB_FilterTypePopLnf::findCurve (const juce::String& filterType) const
{
    if (filterType == "lp")
        return lowPassIcon.get();

    if (filterType == "bp")
        return bandPassIcon.get();

    return filterType == "hp" ? highPassIcon.get() : nullptr;
}
