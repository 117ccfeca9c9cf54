#pragma once

#include "BuildSettings.h"

#include <juce_core/juce_core.h>

/** Opens one of the addresses of BuildSettings in the default browser. There is no telling whether that worked. */
inline void openLink (const char* address)
{
    juce::URL (address).launchInDefaultBrowser();
}
