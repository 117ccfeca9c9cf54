#pragma once

#include <juce_events/juce_events.h>

/** An empty folder that goes, with its contents, when this does. Its name has a blank and a non-ASCII letter. */
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    juce::File get() const { return folder; }
    juce::File operator/ (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};

/** Sets a variable for as long as it lives. An empty value removes the variable. */
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* variable, const juce::String& value);
    ~ScopedEnvironmentVariable();

private:
    const char* const name;
    const juce::String previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedEnvironmentVariable)
};

/** Points the process at a new, empty library for as long as it lives.

    Every test already runs inside one; a test makes another to stand for a second installation. No processor may be
    alive while one is made or destroyed.
*/
class TemporaryLibrary
{
public:
    TemporaryLibrary();
    ~TemporaryLibrary();

    /** Drops the process-wide services, as the end of the program would. They come back on first use. */
    static void closeServices();

private:
    const TemporaryFolder folder;
    const ScopedEnvironmentVariable rootVariable;
};

/** A path below the current library's root. Nothing is created. */
juce::File libraryFile (const juce::String& relativePath = {});
