#pragma once

#include "ui/frame/controls/SimpleButtons.h"
#include "ui/frame/style/DerivedLookAndFeels.h"

class OMB_EditorInterface;

/** The "?" of the bottom row. Its menu leads to help on the web, and switches the help tips on and off. */
class HelpButton : public OMB_CircleButton
{
public:
    explicit HelpButton (OMB_EditorInterface&);

private:
    enum class MenuItem;

    void showHelpMenu();
    juce::PopupMenu createHelpMenu();
    void openHelpLink (MenuItem);

    OMB_EditorInterface& editor;
    OMB_HelpPopUpItemLnf helpMenuLookAndFeel;
};
