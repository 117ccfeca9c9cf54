#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Whether the editor should draw through OpenGL on this desktop: where a context can be attached to its windows, and
    a graphics processor draws it. Mesa's rasterisers draw on the processor, at a far greater cost than JUCE's own
    renderer. Asks the desktop once per process. Message thread only.

    JUCE does not ask: on an X server without working GLX it crashes, or leaves the window black.
*/
bool isOpenGLWorthUsing();

/** Whether a renderer of that name, as OpenGL reports it, draws on the processor. */
bool isSoftwareRenderer (const juce::String& renderer);

#if JUCE_LINUX || JUCE_BSD
/** The renderer of a context like the one that juce::OpenGLContext makes on this X display, or nothing where none can
    be made. Makes a context each time, on a connection to the display that stays open once it has been opened.
    Message thread only. */
std::optional<juce::String> findOpenGLRenderer();
#endif
