#include "library/samples/SampleFiles.h"

#include "library/folders/SafeFiles.h"
#include "library/folders/SafePaths.h"
#include "library/samples/PersistentStore.h"

namespace omb
{
namespace
{
// Every try but the last found its name taken by another instance's copy.
constexpr int maxPlacingAttempts = 100;

std::function<void (const juce::File&)> beforePlacing;

juce::File getSamplesFolder()
{
    return OMB_FileManager::getInstance()->getSamplesFolder();
}

juce::String toLocalPath (const juce::File& file)
{
    return file.getFullPathName()
        .substring (getSamplesFolder().getFullPathName().length())
        .replaceCharacter (juce::File::getSeparatorChar(), '/');
}

juce::File findFreePlace (const juce::File& source, const juce::File& place, const juce::String& uuid)
{
    const auto folder = place.getParentDirectory();

    const auto isFree = [&] (const juce::String& name)
    {
        const auto file = resolveInside (folder, name);
        return file.exists() ? file.hasIdenticalContentTo (source) : ! isFileOfAnotherSample (file, uuid);
    };

    return resolveInside (folder, findFreeName (place.getFileName(), isFree));
}
} // namespace

juce::File resolveSamplePath (const juce::String& localPath)
{
    return resolveInside (getSamplesFolder(), localPath);
}

bool isFileOfAnotherSample (const juce::File& file, const juce::String& uuid)
{
    const auto namesIt = [&] (const OMB_SampleInfo& record)
    { return record.uuid != uuid && resolveSamplePath (record.local_path) == file; };

    return file != juce::File() && std::ranges::any_of (OMB_PersistentStore::getInstance()->getAllSamples(), namesIt);
}

juce::File findPlaceUnderTag (const juce::String& tag, const juce::String& fileName)
{
    const auto folder = resolveSamplePath (tag) != juce::File() ? tag : OMB_FileManager::importedTag;
    return resolveSamplePath (OMB_SampleInfo::makeLocalPath (folder, fileName));
}

bool placeSampleFile (const juce::File& source, const juce::File& place, OMB_SampleInfo& record,
                      const std::function<bool()>& writeRecord)
{
    if (! source.existsAsFile() || place == juce::File())
        return false;

    // The copy is written once, beside its place, and then given the first free name there. The lock of the library
    // keeps apart only the imports of this process: an instance in another may take that name while the copy is
    // written, and the copy then takes the next free one, never the other's file.
    juce::File draft;
    const juce::ScopeGuard dropDraft { [&] { draft.deleteFile(); } };

    for (int attempt = 0; attempt < maxPlacingAttempts; ++attempt)
    {
        const auto target = findFreePlace (source, place, record.uuid);
        const auto needsCopy = ! target.exists();

        if (needsCopy)
        {
            if (draft == juce::File())
                draft = copyToDraft (source, target);

            if (draft == juce::File())
                return false;

            if (beforePlacing)
                beforePlacing (target);

            const auto claim = moveToNewName (draft, target);

            if (claim == Claim::taken)
                continue;

            if (claim == Claim::failed)
                return false;

            draft = juce::File(); // It is the sample's file now.
        }

        record.local_path = toLocalPath (target);

        if (writeRecord())
            return true;

        if (needsCopy)
            target.deleteFile();

        return false;
    }

    return false;
}

void setBeforePlacing (std::function<void (const juce::File&)> call)
{
    beforePlacing = std::move (call);
}
} // namespace omb
