#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The flat, dark look of JUCE's own widgets, and the base of every other look-and-feel. Message thread only. */
class LookAndFeel_OMB : public juce::LookAndFeel_V4
{
public:
    LookAndFeel_OMB();

    /** The instance that lives for as long as anyone holds it. Any thread. */
    static std::shared_ptr<LookAndFeel_OMB> getSharedInstance();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
    int getDefaultScrollbarWidth() override { return 7; }

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted,
                               bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int, int, int, int,
                       juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    /** Every label shows the standard font, and is given it in place of its own. */
    juce::Font getLabelFont (juce::Label&) override;

    void preparePopupMenuWindow (juce::Component&) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardHeight, int& idealWidth,
                                    int& idealHeight) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool, juce::MenuBarComponent&) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool, juce::MenuBarComponent&) override;

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&, juce::Image&) override;

    /** A dark panel, with a pointer where the tip lies off one of its sides and within the maximum area. */
    static void drawBubbleShape (juce::Graphics&, juce::Rectangle<float> body, juce::Rectangle<float> maximumArea,
                                 juce::Point<float> tip, float cornerSize, float arrowHalfWidth);

protected:
    struct MenuStyle
    {
        int itemHeight = 30;
        int itemPadding = 60; ///< Added to the width of the text.
        int fadeInMilliseconds = 200;
    };

    /** For the lists of small combo boxes. */
    static constexpr MenuStyle compactMenus { 20, 40, 200 };

    /** A menu item as one value, so that a subclass can redraw it, or just its icon. */
    struct MenuItem
    {
        juce::Rectangle<int> area;
        bool isActive, isHighlighted, isTicked, hasSubMenu;
        juce::String text, shortcutKeyText;
        const juce::Drawable* icon;
        const juce::Colour* textColour;

        juce::Rectangle<int> getFace() const { return area.reduced (1); }
        juce::Rectangle<int> getContent() const { return getFace().reduced (std::min (5, area.getWidth() / 20), 0); }
        float getMaxFontHeight() const { return (float) getFace().getHeight() / 1.3f; }
    };

    explicit LookAndFeel_OMB (MenuStyle);

    virtual void drawMenuItem (juce::Graphics&, const MenuItem&);
    virtual int getMenuIconWidth (const MenuItem& item) const { return juce::roundToInt (item.getMaxFontHeight()); }
    virtual bool isMenuIconBlack (const MenuItem&) const { return false; }

    /** Draws the item's icon, if it has one, and returns the room that is left for its text. */
    juce::Rectangle<int> drawMenuIcon (juce::Graphics&, const MenuItem&) const;

private:
    void setColours();
    void drawMenuSeparator (juce::Graphics&, juce::Rectangle<int> area) const;
    juce::Colour getMenuTextColour (const MenuItem&) const;

    const MenuStyle menuStyle;
};

/** Makes the shared look-and-feel the desktop's default for as long as any of these lives. Message thread only.

    Declare it before the components that draw with it.
*/
class ScopedDefaultLookAndFeel
{
    struct Installation
    {
        Installation() { juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get()); }
        ~Installation() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

        const std::shared_ptr<LookAndFeel_OMB> lookAndFeel = LookAndFeel_OMB::getSharedInstance();
    };

    juce::SharedResourcePointer<Installation> installation;
};
