// Built without the precompiled JUCE headers: it needs the X11 declarations that they leave out.
#if defined(__linux__) || defined(__FreeBSD__)
    #define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "app/DisplayCheck.h"

#include <juce_gui_basics/juce_gui_basics.h>

juce::String findWhyNoDisplay()
{
#if JUCE_LINUX || JUCE_BSD
    // JUCE would fall back on the first display of this machine, which belongs to whoever sits at it, if anyone.
    const auto name = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});

    if (name.isEmpty())
        return "DISPLAY is not set";

    if (juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
        return "the display that DISPLAY names, " + name.quoted() + ", does not answer";
#endif

    return {};
}
