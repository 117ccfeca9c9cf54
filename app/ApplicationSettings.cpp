#include "app/ApplicationSettings.h"

#include "library/folders/SafeFiles.h"

namespace
{
constexpr int saveDelayMilliseconds = 3000;
}

ApplicationSettings::ApplicationSettings (const juce::String& applicationName)
{
    juce::PropertiesFile::Options options;
    options.applicationName = applicationName;
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
#if JUCE_LINUX
    options.folderName = ".config/" + applicationName;
#endif

    // JUCE finds and reads the file; it is written through omb::replaceFile, like every other.
    const juce::PropertiesFile stored (options);
    file = stored.getFile();
    addAllPropertiesFrom (stored);
    needsSaving = false;
}

ApplicationSettings::~ApplicationSettings()
{
    saveIfNeeded();
}

void ApplicationSettings::propertyChanged()
{
    needsSaving = true;
    startTimer (saveDelayMilliseconds);
}

void ApplicationSettings::timerCallback()
{
    saveIfNeeded();
}

void ApplicationSettings::saveIfNeeded()
{
    stopTimer();
    needsSaving = needsSaving && ! omb::replaceFile (file, *createXml ("PROPERTIES"));
}
