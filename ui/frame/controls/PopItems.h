#pragma once

#include "ui/frame/style/Icons.h"

/** A menu item with an icon. It adds nothing to its base, so a menu can take it by value. */
struct OMB_CustomPopItem : juce::PopupMenu::Item
{
    OMB_CustomPopItem (int id, const juce::String& itemText, Icon icon) : Item (itemText)
    {
        itemID = id;
        image = std::move (icon);
    }
};

/** A menu item that leads to a web page, and says so with an arrow. */
struct OMB_TextWithLinkPopItem : OMB_CustomPopItem
{
    OMB_TextWithLinkPopItem (int id, const juce::String& itemText);
};
