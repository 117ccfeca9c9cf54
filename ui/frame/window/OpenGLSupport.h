#pragma once

/** Whether an OpenGL context can be attached to a window of this desktop. Message thread only.

    JUCE does not ask: on an X server without working GLX it crashes, or leaves the window black.
*/
bool isOpenGLUsable();
