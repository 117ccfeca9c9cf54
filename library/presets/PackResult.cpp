/*
 * Turns the outcome of a pack operation into the title and text of an alert. describePackResult
 * picks the wording, and the two helpers give failures and successes their common form. An outcome
 * that needs no alert gives nullopt, which callers must check for.
 */
#include "library/presets/PackResult.h"

#include "BuildSettings.h"

namespace
{
// The advice ends just before the support address, which is appended to it. Text and advice are
// joined as they are, so the advice starts with a space of its own.
PackAlert failure (const juce::String& text, const char* advice = " Try again or contact ")
{
    return { "Oops!", text + advice + juce::String::fromUTF8 (BuildSettings::supportAddress) };
}

// For the bank Bass and the headline "Pack Imported!", the title reads "Bass" Pack Imported!, with
// the quotes and a leading space.
PackAlert success (const juce::String& bank, const char* headline, const juce::String& text)
{
    return { " \"" + bank + "\" " + headline, text };
}
} // namespace

std::optional<PackAlert> describePackResult (PackResult result, const juce::String& bank, const juce::File& pack)
{
    const juce::String notImported = "We were not able to import the pack.";
    // Starts with a space because it follows another sentence.
    const juce::String diskBlocked = " Seem's something is blocking us from writing to the hard-disk.";

    // There is no default case, so a compiler can warn when a new result has no text.
    switch (result)
    {
        case PackResult::importFailed: return failure (notImported);
        case PackResult::manifestMissing: return failure (notImported + " Seem's that brontal_pack.xml is missing.");
        case PackResult::sampleFolderFailed:
            return failure (notImported + " Seem's that we couldn't create the sample folder for the pack.");
        case PackResult::imported:
            return success (bank, "Pack Imported!",
                            "You can find the sounds in the browser, just click on the tag with the name of the bank");

        case PackResult::exportFailed: return failure ("We were not able to export the pack." + diskBlocked);
        case PackResult::noPresets: return failure ("The pack you are exporting contains no presets.");
        case PackResult::exported:
            // The one case that uses the file, so other callers may leave it out.
            return success (bank, "Pack Exported!", "You can find it here: " + pack.getFullPathName());

        case PackResult::imageInvalid: return failure ("The image you selected seems to be invalid.");
        case PackResult::imageWrongSize:
            return failure ("The image you selected is the wrong size. It needs to be an exact square .png or .bmp "
                            "meausring 80px by 80px.",
                            " Need help? Contact ");
        case PackResult::imageNotWritten: return failure ("We were not able to update the image." + diskBlocked);
        case PackResult::imageUpdated:
            return success (bank, "Pack Image Updated!",
                            "We've updated the image for the pack, you should see it in the browser now");

        case PackResult::noSuchBank: break;
    }

    return std::nullopt;
}
