/*
 * Finds the folders of banks below the patches folder, and the preset and image files in them. A
 * bank is known by its folder's name alone, though it may lie at any depth, so findBanks tells
 * equal names apart by their paths and findBankFolder picks the nearest match. Names that cannot
 * be used come back as File(), which callers must expect.
 */
#include "library/presets/Bank.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"

#include <map>

namespace omb
{
namespace
{
constexpr juce::int64 maxImageFileSize = 64 << 20;
}

juce::File getBankFolder (const juce::String& bank)
{
    const auto patches = OMB_FileManager::getInstance()->getPatchesFolder();

    if (bank.isEmpty())
        return patches;

    // resolveInside alone would take "a/b" as two steps, so a name with a separator is refused
    // first.
    return isPlainName (bank) ? resolveInside (patches, bank) : juce::File();
}

std::vector<BankFolder> findBanks()
{
    const auto patches = OMB_FileManager::getInstance()->getPatchesFolder();
    std::vector<BankFolder> banks;

    // The same search as the list of bank names.
    for (const auto& folder :
         patches.findChildFiles (juce::File::findDirectories, true, "*", juce::File::FollowSymlinks::noCycles))
        banks.push_back ({ folder, folder.getFileName() });

    // Natural order puts "Bank 2" before "Bank 10". Equal names fall back to the full path, so
    // their order does not depend on the search.
    std::ranges::sort (banks,
                       [] (const BankFolder& a, const BankFolder& b)
                       {
                           const auto order = a.label.compareNatural (b.label);
                           return order != 0 ? order < 0 : a.folder.getFullPathName() < b.folder.getFullPathName();
                       });

    std::map<juce::String, int> uses;

    for (const auto& bank : banks)
        ++uses[bank.label];

    // The counts were taken before any label changes. Two folders named "Drums" become, say,
    // "Drums" and "Old/Drums", with forward slashes on every platform.
    for (auto& bank : banks)
        if (uses[bank.label] > 1)
            bank.label = bank.folder.getRelativePathFrom (patches).replaceCharacter ('\\', '/');

    return banks;
}

juce::File findBankFolder (const juce::String& bank)
{
    const auto usual = getBankFolder (bank);

    if (bank.isEmpty() || usual == juce::File() || usual.isDirectory())
        return usual;

    const auto patches = OMB_FileManager::getInstance()->getPatchesFolder();
    const auto nearness = [&] (const juce::File& folder)
    {
        const auto path = folder.getRelativePathFrom (patches);
        // Compares the number of separators first, then the path: "Old/Drums" (1) wins over
        // "A/B/Drums" (2), and equal depths go alphabetically.
        return std::pair (path.length() - path.removeCharacters (juce::File::getSeparatorString()).length(), path);
    };

    // The same search as the list of bank names, which is where the name comes from.
    auto folders =
        patches.findChildFiles (juce::File::findDirectories, true, "*", juce::File::FollowSymlinks::noCycles);
    folders.removeIf ([&] (const juce::File& folder) { return folder.getFileName() != bank; });

    const auto nearest = std::ranges::min_element (folders, std::less(), nearness);
    // Without a match this names a folder directly below the patches that does not exist yet.
    return nearest != folders.end() ? *nearest : usual;
}

juce::File getPresetFile (const juce::File& folder, const juce::String& presetName)
{
    const auto fileName = presetName + OMB_FileManager::presetExtension;
    // The extension alone would pass as a plain name, so an empty preset name is ruled out
    // separately.
    return presetName.isNotEmpty() && isPlainName (fileName) ? resolveInside (folder, fileName) : juce::File();
}

juce::File getBankImageFile (const juce::String& bank)
{
    return resolveInside (findBankFolder (bank), bankImageName);
}

juce::Image loadBankImage (const juce::File& file)
{
    // The loaders themselves refuse damaged data and absurd dimensions; see cmake/JucePatches.cmake.
    return file.existsAsFile() && file.getSize() <= maxImageFileSize ? juce::ImageFileFormat::loadFrom (file)
                                                                     : juce::Image();
}

bool writeBankImage (const juce::File& file, const juce::Image& image)
{
    // If encoding fails, the writer returns false and the former image stays in place.
    return replaceFile (file, [&] (juce::OutputStream& stream)
                        { return juce::PNGImageFormat().writeImageToStream (image, stream); });
}
} // namespace omb
