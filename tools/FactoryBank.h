#pragma once

#include <juce_core/juce_core.h>

constexpr const char* factoryBankName = "Factory";

/** Writes the installed presets and their cover image into a bank's folder. */
[[nodiscard]] bool writeFactoryBank (const juce::File& folder);
