#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Every path that is built from text out of a pack, a preset, the database or a dialog goes through here.

    JUCE's getChildFile follows "..", "~" and absolute paths out of the folder that it starts from.
*/
namespace omb
{
/** Whether the text names exactly one file or folder on this platform: not empty, no separator, not "." or "..". */
bool isPlainName (const juce::String&);

/** What a relative path names below a folder; a leading separator is ignored.

    Gives File() when the path is empty or one of its steps is not a plain name.
*/
juce::File resolveInside (const juce::File& folder, const juce::String& relativePath);

/** The first of "kick.wav", "kick (2).wav", "kick (3).wav" and so on that is free. */
juce::String findFreeName (const juce::String& fileName, const std::function<bool (const juce::String&)>& isFree);
} // namespace omb
