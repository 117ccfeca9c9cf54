#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** A bank is a folder of presets below Patches, with a cover image. */
namespace omb
{
constexpr const char* bankImageName = "bank.png";

/** The width and the height of a cover image, in pixels. */
constexpr int bankImageSize = 80;

/** Where a new bank of that name goes: Patches itself for an empty name, and no file at all for a name that would
    lead anywhere but into it. */
juce::File getBankFolder (const juce::String& bank);

/** One bank: its folder, and the name under which the user sees it. */
struct BankFolder
{
    juce::File folder;
    juce::String label; ///< The folder's name, or its path below Patches, as "Bass/Old", where banks share the name.
};

/** Every folder at any depth below Patches, in natural order of their names and then by path. */
std::vector<BankFolder> findBanks();

/** The folder of the bank of that name, wherever it lies below Patches: Patches/name where that is a folder, else the
    one of that name nearest to Patches. Where no folder has the name, the same as getBankFolder. */
juce::File findBankFolder (const juce::String& bank);

/** No file at all for a name that a file cannot have. */
juce::File getPresetFile (const juce::File& folder, const juce::String& presetName);

/** In the bank's own folder, wherever it lies. */
juce::File getBankImageFile (const juce::String& bank);

/** A null image for a file that is missing, damaged or absurdly large. Never cached, so a new cover shows at once. */
juce::Image loadBankImage (const juce::File&);

[[nodiscard]] bool writeBankImage (const juce::File&, const juce::Image&);
} // namespace omb
