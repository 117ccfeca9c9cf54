#include "app/ApplicationSettings.h"

#include "library/folders/SafeFiles.h"
#include "library/folders/UntrustedXml.h"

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

    // JUCE finds the file. Its own reader would crash on one that is nested deeply enough, so the file is read through
    // the guarded parser, and written through omb::replaceFile, like every other.
    file = options.getDefaultFile();

    const auto stored = omb::parseUntrustedXml (file.loadFileAsString().toStdString());

    if (stored != nullptr && stored->hasTagName ("PROPERTIES"))
    {
        // As JUCE reads it: a value is its attribute, or else the element inside it.
        for (const auto* value : stored->getChildWithTagNameIterator ("VALUE"))
        {
            const auto key = value->getStringAttribute ("name");
            const auto* element = value->getFirstChildElement();
            const auto format = juce::XmlElement::TextFormat().singleLine().withoutHeader();

            if (key.isNotEmpty())
                setValue (key, element != nullptr ? element->toString (format) : value->getStringAttribute ("val"));
        }
    }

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
