/*
 * Gives JUCE's standard widgets the editor's colours, fonts and shapes. The constructor fills the
 * colour table, and most drawing methods read from it or from the palette. Pop-up menu items pass
 * through drawPopupMenuItem to drawMenuItem, where drawMenuIcon takes its room first and returns
 * what is left for the text. Derived classes change single steps of that path. Bubbles and
 * call-outs both end in drawBubbleShape.
 */
#include "ui/frame/style/LookAndFeel.h"

#include "ui/frame/Fade.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Icons.h"
#include "ui/frame/style/PanelFrame.h"

using PanelFrame::cornerSize;

namespace
{
constexpr float bubbleArrowHalfWidth = 4.0f;

// Halves red, green and blue but keeps the alpha, so the result is darker and not more
// transparent. The division is whole: 255 becomes 127.
juce::Colour atHalfIntensity (juce::Colour colour)
{
    const auto halve = [] (juce::uint8 channel) { return (juce::uint8) (channel / 2); };
    return { halve (colour.getRed()), halve (colour.getGreen()), halve (colour.getBlue()), colour.getAlpha() };
}

/** Takes the arrow's room from the right of the area. */
void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& area, float height)
{
    // The area is the caller's own, so text drawn later stays clear of the arrow. With a right
    // edge at 100 and a height of 10, the arrow starts at 90 and its tip is at 96.
    const auto x = (float) area.removeFromRight ((int) height).getX();
    const auto centreY = (float) area.getCentreY();

    juce::Path arrow;
    arrow.startNewSubPath (x, centreY - height / 2.0f);
    arrow.lineTo (x + 0.6f * height, centreY);
    arrow.lineTo (x, centreY + height / 2.0f);
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

/** A triangle from the tip towards the point on the body's edge, and a line across the gap that it leaves. */
void drawBubblePointer (juce::Graphics& g, juce::Point<float> tip, juce::Point<float> onEdge, juce::Point<float> gap,
                        juce::Point<float> halfBase)
{
    juce::Path triangle;
    // For a body whose top is at 20, a tip at (50, 5), a gap of -6 and a half base of 4, the base
    // runs from (46, 14) to (54, 14). The line from the tip then bridges 14 to 20.
    triangle.addTriangle (onEdge + gap - halfBase, tip, onEdge + gap + halfBase);

    g.setColour (Palette::popUpOutline);
    g.fillPath (triangle);
    g.drawLine ({ tip, onEdge }, 1.0f);
}
} // namespace

LookAndFeel_OMB::LookAndFeel_OMB() : LookAndFeel_OMB (MenuStyle {}) {}

LookAndFeel_OMB::LookAndFeel_OMB (MenuStyle style) : menuStyle (style)
{
    setColours();
}

// The static pointer is weak, so the instance goes with its last user and the next call makes a
// new one. Callers must hold on to the returned pointer for as long as a component uses the look.
std::shared_ptr<LookAndFeel_OMB> LookAndFeel_OMB::getSharedInstance()
{
    static juce::SpinLock lock;
    static std::weak_ptr<LookAndFeel_OMB> shared;

    // The lock covers both the check and the creation, so two threads cannot each make an
    // instance.
    const juce::SpinLock::ScopedLockType scopedLock (lock);
    auto instance = shared.lock();

    // The new object goes into the local shared pointer first and from there into the weak one.
    // Assigned to the weak pointer alone, it would be deleted at once.
    if (instance == nullptr)
        shared = instance = std::make_shared<LookAndFeel_OMB>();

    return instance;
}

void LookAndFeel_OMB::setColours()
{
    using namespace juce;

    // Ids that are missing here keep the colours of the JUCE base class. The menu background is
    // transparent because drawPopupMenuBackground paints a rounded panel, whose corners would
    // otherwise show a filled square. The uint8 cast picks the 0 to 255 overload of withAlpha:
    // 0x33 is a fifth of full opacity.
    const std::pair<int, Colour> table[] {
        { PopupMenu::backgroundColourId, Colours::transparentBlack },
        { PopupMenu::textColourId, Palette::caption },
        { PopupMenu::highlightedBackgroundColourId, Palette::accent },
        { PopupMenu::highlightedTextColourId, Colours::black },
        { ResizableWindow::backgroundColourId, Colours::black },
        { TooltipWindow::backgroundColourId, Colours::black },
        { TooltipWindow::textColourId, Colour (0xffdddddd) },
        { CaretComponent::caretColourId, Palette::caption },
        { TextEditor::highlightColourId, Palette::accent.withAlpha ((uint8) 0x33) },
        { ComboBox::backgroundColourId, Colours::transparentBlack },
        { ComboBox::outlineColourId, Palette::popUpOutline },
        { ComboBox::focusedOutlineColourId, Colours::transparentBlack },
        { ComboBox::textColourId, Colours::white },
        { ComboBox::arrowColourId, Colours::white },
        { Label::textColourId, Palette::text },
        { ListBox::backgroundColourId, Colours::transparentBlack },
        { ListBox::outlineColourId, Palette::popUpOutline },
        { ListBox::textColourId, Palette::text },
        { TextButton::buttonColourId, Palette::accent },
        { TextButton::buttonOnColourId, Palette::accent },
        { TextButton::textColourOffId, Colours::black },
        { TextButton::textColourOnId, Colours::black },
    };

    for (const auto& [id, colour] : table)
        setColour (id, colour);
}

juce::Typeface::Ptr LookAndFeel_OMB::getTypefaceForFont (const juce::Font& font)
{
    // Embedded typefaces are not installed on the system, so they must be found here before JUCE
    // searches by name.
    if (auto embedded = Fonts::findTypeface (font.getTypefaceName()))
        return embedded;

    return LookAndFeel_V4::getTypefaceForFont (font);
}

// ---- Buttons, text editors, combo boxes and labels

void LookAndFeel_OMB::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                            bool isHighlighted, bool isDown)
{
    // The colour that JUCE passes in is ignored in favour of the accent. Keyboard focus shows as
    // stronger saturation, and a disabled button is half transparent.
    auto colour = Palette::accent.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // Pressed decides the strength, 0.2 against 0.05, as a pressed button is usually highlighted
    // too.
    if (isDown || isHighlighted)
        colour = colour.contrasting (isDown ? 0.2f : 0.05f);

    g.setColour (colour);
    g.fillRect (button.getLocalBounds().toFloat().reduced (0.5f));
}

juce::Font LookAndFeel_OMB::getTextButtonFont (juce::TextButton&, int)
{
    return Fonts::getCircularFont14();
}

void LookAndFeel_OMB::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (juce::Rectangle (width, height).toFloat(), cornerSize);
}

void LookAndFeel_OMB::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // A read-only or disabled editor can have the focus, but keeps the plain outline since nothing
    // can be typed.
    const auto isEditing = editor.hasKeyboardFocus (true) && ! editor.isReadOnly() && editor.isEnabled();
    const auto colourId = isEditing ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId;

    PanelFrame::drawOutline (g, { width, height }, editor.findColour (colourId));
}

void LookAndFeel_OMB::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (0, 0, width, height);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (juce::Rectangle (width, height).toFloat(), cornerSize, 1.0f);
}

juce::Font LookAndFeel_OMB::getComboBoxFont (juce::ComboBox&)
{
    return Fonts::getCircularFont14();
}

void LookAndFeel_OMB::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label takes the whole box, with no room set aside for an arrow. OMB_FilterTypePopLnf
    // relies on this to draw its icons from drawLabel.
    label.setBounds (box.getLocalBounds());
    label.setFont (getComboBoxFont (box));
}

// Also sets the font on the label itself, which replaces a font that the label was given before.
juce::Font LookAndFeel_OMB::getLabelFont (juce::Label& label)
{
    label.setFont (Fonts::getCircularFont14());
    return label.getFont();
}

// ---- Pop-up menus

void LookAndFeel_OMB::preparePopupMenuWindow (juce::Component& window)
{
    getAnimator().fadeIn (&window, menuStyle.fadeInMilliseconds);
}

juce::Font LookAndFeel_OMB::getPopupMenuFont()
{
    return Fonts::getCircularFont14();
}

void LookAndFeel_OMB::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardHeight,
                                                 int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        // A separator has no text to measure, so its size is fixed or a tenth of the standard
        // height: 24 gives 2, and zero or less gives 10.
        idealWidth = 60;
        idealHeight = standardHeight > 0 ? standardHeight / 10 : 10;
        return;
    }

    auto font = getPopupMenuFont();

    // The font only ever shrinks here. A standard height of 13 allows 10 pixels, so the 14 pixel
    // font is measured at 10.
    if (standardHeight > 0)
        font.setHeight (std::min (font.getHeight(), (float) standardHeight / 1.3f));

    // Rounded up, so that a fraction of a pixel does not cut the last letter.
    idealWidth = (int) std::ceil (font.getStringWidthFloat (text)) + menuStyle.itemPadding;
    // The item's height comes from the menu style, whatever standard height was asked for.
    idealHeight = menuStyle.itemHeight;
}

void LookAndFeel_OMB::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // JUCE paints a menu white underneath where windows cannot be transparent.
    if (! juce::Desktop::canUseSemiTransparentWindows())
        g.fillAll (Palette::background);

    // Leaves 2 pixels free above and below the panel. The outline is drawn 1 pixel further in, so
    // its stroke stays on the panel.
    const auto panel = juce::Rectangle (width, height).reduced (0, 2).toFloat();

    g.setColour (Palette::popUp);
    g.fillRoundedRectangle (panel, cornerSize);
    g.setColour (Palette::popUpOutline);
    g.drawRoundedRectangle (panel.reduced (1.0f), cornerSize, 1.0f);
}

// Bundles the arguments into a MenuItem, so a derived look overrides drawMenuItem without
// repeating this long signature. The bundle lasts only for the call.
void LookAndFeel_OMB::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                         bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                         const juce::String& text, const juce::String& shortcutKeyText,
                                         const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
        drawMenuSeparator (g, area);
    else
        drawMenuItem (g,
                      { area, isActive, isHighlighted, isTicked, hasSubMenu, text, shortcutKeyText, icon, textColour });
}

void LookAndFeel_OMB::drawMenuSeparator (juce::Graphics& g, juce::Rectangle<int> area) const
{
    // Finds the middle row: a height of 9 gives 4, with four rows above the line and four below.
    const auto top = juce::roundToInt (0.5f * (float) area.getHeight() - 0.5f);

    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha ((juce::uint8) 0x4c));
    g.fillRect (area.reduced (5, 0).withTrimmedTop (top).removeFromTop (1));
}

void LookAndFeel_OMB::drawMenuItem (juce::Graphics& g, const MenuItem& item)
{
    if (item.isTicked || item.isHighlighted)
    {
        const auto highlight = findColour (juce::PopupMenu::highlightedBackgroundColourId);
        // Ticked wins over highlighted, so the current choice keeps the full colour while the
        // mouse is on it.
        g.setColour (item.isTicked ? highlight : atHalfIntensity (highlight));
        g.fillRoundedRectangle (item.getFace().toFloat(), cornerSize);
    }

    const auto font = getPopupMenuFont();
    // The steps share one area and each takes its part: the icon from the left, then the arrow and
    // a margin from the right. The text gets the rest, so it has to come last.
    auto area = drawMenuIcon (g, item);
    g.setColour (getMenuTextColour (item));

    if (item.hasSubMenu)
        drawSubMenuArrow (g, area, 0.6f * font.getAscent());

    area.removeFromRight (3);
    g.setFont (font);
    g.drawFittedText (item.text, area, juce::Justification::centredLeft, 1);

    if (item.shortcutKeyText.isNotEmpty())
    {
        // The shortcut shares the text's area from the other side, at three quarters of the font's
        // height: 14 becomes 10.5.
        g.setFont (font.withHeight (0.75f * font.getHeight()).withHorizontalScale (0.95f));
        g.drawText (item.shortcutKeyText, area, juce::Justification::centredRight);
    }
}

juce::Rectangle<int> LookAndFeel_OMB::drawMenuIcon (juce::Graphics& g, const MenuItem& item) const
{
    auto area = item.getContent();
    const auto iconArea = area.removeFromLeft (getMenuIconWidth (item)).toFloat();

    // Without an icon, the column given by getMenuIconWidth is still taken, but not the gap that
    // follows an icon.
    if (item.icon == nullptr)
        return area;

    // The black copy must live until the icon is drawn, because the reference below may point into
    // it. Only the white parts turn black, as that is the colour Icons::tinted replaces by
    // default.
    const auto blackIcon = isMenuIconBlack (item) ? Icons::tinted (*item.icon, juce::Colours::black) : nullptr;
    const auto& icon = blackIcon != nullptr ? *blackIcon : *item.icon;

    // A large icon is scaled down to fit its column, but a small one is not enlarged.
    icon.drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    area.removeFromLeft (juce::roundToInt (0.5f * item.getMaxFontHeight()));
    return area;
}

// The first match decides: ticked, then highlighted, then the item's own colour or the default. An
// item's own colour therefore shows only at rest, and only there is an inactive item half
// transparent.
juce::Colour LookAndFeel_OMB::getMenuTextColour (const MenuItem& item) const
{
    if (item.isTicked)
        return findColour (juce::PopupMenu::highlightedTextColourId);

    if (item.isHighlighted)
        return Palette::caption;

    const auto colour = item.textColour != nullptr ? *item.textColour : findColour (juce::PopupMenu::textColourId);
    return colour.withMultipliedAlpha (item.isActive ? 1.0f : 0.5f);
}

// ---- The menu bar

juce::Font LookAndFeel_OMB::getMenuBarFont (juce::MenuBarComponent& bar, int, const juce::String&)
{
    // The font follows the bar: 20 pixels of height give a 14 pixel font.
    return Fonts::getCircularFont (0.7f * (float) bar.getHeight());
}

void LookAndFeel_OMB::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool, juce::MenuBarComponent&)
{
    const juce::Rectangle bounds (width, height);

    g.setColour (Palette::strip);
    g.fillRect (bounds);
    // The gradient leaves out the top and the bottom row, where the flat colour painted first
    // remains as an edge.
    g.setGradientFill (juce::ColourGradient::vertical (Palette::strip, Palette::strip.darker (0.2f), bounds));
    g.fillRect (bounds.reduced (0, 1));
}

void LookAndFeel_OMB::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                       const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen, bool,
                                       juce::MenuBarComponent& bar)
{
    auto textColour = Palette::text.withMultipliedAlpha (bar.isEnabled() ? 1.0f : 0.5f);

    // A disabled bar does not light up. An open menu keeps its item lit after the mouse has moved
    // down into the list.
    if (bar.isEnabled() && (isMenuOpen || isMouseOverItem))
    {
        g.fillAll (bar.findColour (juce::TextButton::buttonOnColourId));
        textColour = bar.findColour (juce::TextButton::textColourOnId);
    }

    g.setColour (textColour);
    g.setFont (getMenuBarFont (bar, itemIndex, itemText));
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

// ---- Tooltips, bubbles and call-outs

void LookAndFeel_OMB::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    constexpr auto maximumTextWidth = 400.0f;
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, 4.0f);

    juce::AttributedString string;
    string.setJustification (juce::Justification::centred);
    string.append (text, Fonts::getCircularFont14(), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    // Breaks the text into lines of similar length and at most 400 pixels, so that no single word
    // is left on a last line where this can be avoided.
    layout.createLayoutWithBalancedLineLengths (string, maximumTextWidth);
    layout.draw (g, bounds);
}

void LookAndFeel_OMB::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                                  const juce::Rectangle<float>& body)
{
    // The tip is added as a square of one pixel, since JUCE's union skips an empty rectangle. The
    // extra pixel also counts because a rectangle does not contain its own right and bottom edges.
    const auto maximumArea = body.getUnion ({ tip.x, tip.y, 1.0f, 1.0f });
    drawBubbleShape (g, body.reduced (0.5f), maximumArea, tip, cornerSize, bubbleArrowHalfWidth);
}

void LookAndFeel_OMB::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path&,
                                                juce::Image&)
{
    // A tip in the very corner lies off no side, so the box gets no pointer.
    const auto bounds = box.getLocalBounds().toFloat();
    drawBubbleShape (g, bounds.reduced (0.5f), bounds, {}, cornerSize, bubbleArrowHalfWidth);
}

void LookAndFeel_OMB::drawBubbleShape (juce::Graphics& g, juce::Rectangle<float> body,
                                       juce::Rectangle<float> maximumArea, juce::Point<float> tip, float corner,
                                       float arrowHalfWidth)
{
    constexpr auto gap = 6.0f;

    // Half the body is the upper limit, or the corners of a small box would overlap.
    const auto cornerWidth = std::min (corner, body.getWidth() / 2.0f);
    const auto cornerHeight = std::min (corner, body.getHeight() / 2.0f);

    // A pointer stays clear of the corners.
    const auto limit = body.reduced (std::min (body.getWidth() / 2.0f - 1.0f, cornerWidth + arrowHalfWidth),
                                     std::min (body.getHeight() / 2.0f - 1.0f, cornerHeight + arrowHalfWidth));
    // The column and the row are the strips in which a pointer can meet an edge. With a body 100
    // wide from 0, a corner of 5 and a half width of 4, the column runs from 9 to 91. For a tiny
    // body the inset stops 1 short of the middle, which leaves a strip 2 wide.
    const auto column = maximumArea.withX (limit.getX()).withWidth (limit.getWidth());
    const auto row = maximumArea.withY (limit.getY()).withHeight (limit.getHeight());

    // Tries above, right, below and left in turn, cutting the strip at the body's edge each time.
    // For a body from (20, 20) to (120, 60), a tip at (70, 5) lies in the part above. A tip inside
    // the body or off a corner matches no side, so no pointer is drawn.
    if (column.withBottom (body.getY()).contains (tip))
        drawBubblePointer (g, tip, tip.withY (body.getY()), { 0.0f, -gap }, { arrowHalfWidth, 0.0f });
    else if (row.withLeft (body.getRight()).contains (tip))
        drawBubblePointer (g, tip, tip.withX (body.getRight()), { gap, 0.0f }, { 0.0f, arrowHalfWidth });
    else if (column.withTop (body.getBottom()).contains (tip))
        drawBubblePointer (g, tip, tip.withY (body.getBottom()), { 0.0f, gap }, { arrowHalfWidth, 0.0f });
    else if (row.withRight (body.getX()).contains (tip))
        drawBubblePointer (g, tip, tip.withX (body.getX()), {}, { 0.0f, arrowHalfWidth });

    // The body comes after the pointer, so its fill and outline cover the end of the line and the
    // edge stays unbroken.
    juce::Path outline;
    outline.addRoundedRectangle (body, cornerWidth, cornerHeight);

    g.setColour (Palette::popUp);
    g.fillPath (outline);
    g.setColour (Palette::popUpOutline);
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}
