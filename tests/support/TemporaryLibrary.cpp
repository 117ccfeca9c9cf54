/*
 * Points the process at a library folder of its own through an environment variable, and puts the
 * former value back at the end. The services are closed on both changes, so that none opened for
 * one root serves the other.
 */
#include "tests/support/TemporaryLibrary.h"

#include "library/folders/FileManager.h"
#include "library/samples/PersistentStore.h"

#include <cstdlib>

namespace
{
void setVariable (const char* name, const juce::String& value)
{
#if JUCE_WINDOWS
    _wputenv_s (juce::String (name).toWideCharPointer(), value.toWideCharPointer());
#else
    // An empty value given to setenv would leave the variable defined.
    if (value.isEmpty())
        unsetenv (name);
    else
        setenv (name, value.toRawUTF8(), 1);
#endif
}
} // namespace

TemporaryFolder::TemporaryFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile (juce::String::fromUTF8 ("brontal t\xc3\xa9st ") + juce::Uuid().toString()))
{
    folder.createDirectory();
}

TemporaryFolder::~TemporaryFolder()
{
    folder.deleteRecursively();
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable (const char* variable, const juce::String& value)
    : name (variable), previous (juce::SystemStats::getEnvironmentVariable (variable, {}))
{
    setVariable (name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    // A variable that was not set before was read as empty, so this removes it again.
    setVariable (name, previous);
}

// The root lies one level down, so that a test can check that nothing was written beside it.
TemporaryLibrary::TemporaryLibrary()
    : rootVariable (OMB_FileManager::rootVariable, (folder / "Library").getFullPathName())
{
    closeServices();
}

TemporaryLibrary::~TemporaryLibrary()
{
    // The members go after this, in reverse order: the variable is restored, then the folder
    // deleted.
    closeServices();
}

void TemporaryLibrary::closeServices()
{
    OMB_PersistentStore::deleteInstance();
    OMB_FileManager::deleteInstance();
}

juce::File libraryFile (const juce::String& relativePath)
{
    return OMB_FileManager::findRootFolder().getChildFile (relativePath);
}
