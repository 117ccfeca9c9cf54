#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Whether a click asks for a menu: the right button, or any button with ctrl held. JUCE counts ctrl only on macOS,
    so ask this rather than ModifierKeys::isPopupMenu. */
inline bool isPopupClick (const juce::ModifierKeys& modifiers) noexcept
{
    return modifiers.isPopupMenu() || modifiers.isCtrlDown();
}
