#pragma once

#include <juce_core/juce_core.h>

/** Why the application cannot open a window here: on Linux, where no X display can be reached. Empty where it can.
    Asks on the message thread, before any window is made. */
juce::String findWhyNoDisplay();
