#pragma once

#include "ui/frame/style/Icons.h"
#include "ui/frame/style/LookAndFeel.h"

/** The help menu: white text, and the full accent under the mouse. */
class OMB_HelpPopUpItemLnf : public LookAndFeel_OMB
{
public:
    OMB_HelpPopUpItemLnf() : LookAndFeel_OMB ({ .fadeInMilliseconds = 300 }) {}

private:
    void drawMenuItem (juce::Graphics&, const MenuItem&) override;
    bool isMenuIconBlack (const MenuItem& item) const override { return item.isHighlighted; }
};

/** For a combo box that paints its own face: draws nothing but a compact list. */
class OMB_FadingComboboxLnf : public LookAndFeel_OMB
{
public:
    OMB_FadingComboboxLnf() : LookAndFeel_OMB (compactMenus) {}

    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override {}
    void drawLabel (juce::Graphics&, juce::Label& label) override { label.setInterceptsMouseClicks (false, false); }
};

/** The filter type's combo box, which shows the curve that goes with "lp", "bp" or "hp". */
class OMB_FilterTypePopLnf : public LookAndFeel_OMB
{
public:
    OMB_FilterTypePopLnf();

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int, int, int, int,
                       juce::ComboBox&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;

private:
    static constexpr int curveColumnWidth = 30;

    int getMenuIconWidth (const MenuItem& item) const override
    {
        return std::min (item.getContent().getWidth(), curveColumnWidth);
    }
    bool isMenuIconBlack (const MenuItem& item) const override { return item.isTicked; }

    const juce::Drawable* findCurve (const juce::String& filterType) const;

    const Icon arrowIcon, lowPassIcon, bandPassIcon, highPassIcon;
};
