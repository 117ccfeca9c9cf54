/*
 * Turns text into paths that stay below a given folder, by cutting it into steps and refusing the
 * whole path if one step is not a plain name. The platform decides what separates steps and which
 * names are refused, so a backslash splits a path on Windows but is part of a name elsewhere.
 */
#include "library/folders/SafePaths.h"

namespace omb
{
namespace
{
#if JUCE_WINDOWS
constexpr auto separators = "/\\";

/** Windows drops trailing dots and blanks, so ".. " would climb, and it keeps some names for devices. */
bool isAllowedByPlatform (const juce::String& name)
{
    // Device names count with an extension too: "con .txt" gives the stem "CON" and is refused,
    // while "COM10" passes because a port has one digit.
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto isPort = (stem.startsWith ("COM") || stem.startsWith ("LPT")) && stem.length() == 4
                        && juce::CharacterFunctions::isDigit (stem[3]);
    const auto isDevice = isPort || juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem);

    return ! (isDevice || name.containsAnyOf (R"(<>:"|?*)") || name.endsWithChar ('.') || name.endsWithChar (' '));
}
#else
constexpr auto separators = "/";

bool isAllowedByPlatform (const juce::String& name)
{
    return name != "." && name != "..";
}
#endif
} // namespace

bool isPlainName (const juce::String& name)
{
    return name.isNotEmpty() && ! name.containsAnyOf (separators) && isAllowedByPlatform (name);
}

juce::File resolveInside (const juce::File& folder, const juce::String& relativePath)
{
    auto steps = juce::StringArray::fromTokens (relativePath, separators, {});
    steps.removeEmptyStrings (false);

    if (folder == juce::File() || steps.isEmpty() || ! std::all_of (steps.begin(), steps.end(), isPlainName))
        return {};

    return juce::File::addTrailingSeparator (folder.getFullPathName())
           + steps.joinIntoString (juce::File::getSeparatorString());
}

juce::String findFreeName (const juce::String& fileName, const std::function<bool (const juce::String&)>& isFree)
{
    // A dot at the very start begins no extension, so ".kit" becomes ".kit (2)".
    const auto dot = fileName.lastIndexOfChar ('.');
    const auto stem = dot > 0 ? fileName.substring (0, dot) : fileName;
    const auto extension = fileName.substring (stem.length());
    auto name = fileName;

    for (int number = 2; ! isFree (name); ++number)
        name = stem + " (" + juce::String (number) + ")" + extension;

    return name;
}
} // namespace omb
