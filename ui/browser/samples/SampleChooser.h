#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

/** Asks for audio files without blocking. An open chooser closes with this, and then never answers. */
class SampleChooser
{
public:
    enum class Selection
    {
        oneFile,
        severalFiles
    };

    /** The callback gets full paths, at least one: a cancelled chooser does not call it. */
    void open (const juce::String& title, const juce::File& start, Selection,
               std::function<void (const juce::StringArray&)> onChosen);

    /** In both cases of letter, for the systems that tell them apart. */
    static juce::String getPatterns();

    /** The system's own dialog where it has one. The tests turn it off, since they drive JUCE's dialog. */
    static inline std::atomic<bool> useSystemDialog { true };

private:
    std::unique_ptr<juce::FileChooser> chooser;
};
