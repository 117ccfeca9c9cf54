// Built without the precompiled JUCE headers: it needs the X11 declarations that they leave out.
#if defined(__linux__) || defined(__FreeBSD__)
    #define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "app/KeyRepeat.h"

#include <juce_gui_basics/juce_gui_basics.h>

void repeatHeldKeysAsPressesOnly()
{
#if JUCE_LINUX || JUCE_BSD
    // JUCE pairs the release with the press that follows it, but only when the press has already arrived.
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        XkbSetDetectableAutoRepeat (display, True, nullptr);
    }
#endif
}
