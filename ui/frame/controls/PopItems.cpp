/*
 * Builds a menu item whose icon is the link arrow.
 */
#include "ui/frame/controls/PopItems.h"

#include "icons/linkArrow.h"

OMB_TextWithLinkPopItem::OMB_TextWithLinkPopItem (int id, const juce::String& itemText)
    : OMB_CustomPopItem (id, itemText, Icons::linkArrow())
{
}
