/*
 * Opens a file dialog that returns at once, and later hands the full paths of the chosen files to
 * the callback.
 */
#include "ui/browser/samples/SampleChooser.h"

void SampleChooser::open (const juce::String& title, const juce::File& start, Selection selection,
                          std::function<void (const juce::StringArray&)> onChosen)
{
    using Browser = juce::FileBrowserComponent;
    const auto flags = Browser::openMode | Browser::canSelectFiles
                       | (selection == Selection::severalFiles ? Browser::canSelectMultipleItems : 0);

    // Replacing the pointer destroys an earlier chooser, so at most one dialog of this object is
    // open.
    chooser = std::make_unique<juce::FileChooser> (title, start, getPatterns(), useSystemDialog.load());
    // The callback moves into the lambda because open() has long returned when the user answers.
    chooser->launchAsync (flags,
                          [callback = std::move (onChosen)] (const juce::FileChooser& finished)
                          {
                              juce::StringArray paths;

                              for (const auto& file : finished.getResults())
                                  paths.add (file.getFullPathName());

                              if (! paths.isEmpty())
                                  callback (paths);
                          });
}

juce::String SampleChooser::getPatterns()
{
    const juce::String patterns = "*.wav;*.aif;*.aiff;*.mp3;*.aac;*.mp4";
    // The second set, "*.WAV" and so on, follows after a semicolon.
    return juce::File::areFileNamesCaseSensitive() ? patterns + ";" + patterns.toUpperCase() : patterns;
}
