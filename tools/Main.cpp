/*
 * Runs one of two commands on the library's root, chosen by the number of arguments and the first
 * word. Every failure goes through fail(), which prints a reason and supplies the exit code.
 */
#include "library/folders/FileManager.h"
#include "tools/InstalledLibrary.h"

#include <iostream>

namespace
{
constexpr auto usage = "Usage: brontal_library generate         makes the library in a root that does not exist yet\n"
                       "       brontal_library install FOLDER   adds to the root what it lacks of a generated library\n"
                       "The root is the instrument's own, or the folder that BRONTAL_LIBRARY names.\n";

juce::StringArray getArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if JUCE_WINDOWS
    // There, argv has lost the letters that the system's code page lacks.
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
#else
    juce::StringArray arguments;

    // Starts at 1 to leave out the program's own name, so that the command is the first argument.
    for (int index = 1; index < argc; ++index)
        arguments.add (juce::String::fromUTF8 (argv[index]));

    return arguments;
#endif
}

int fail (const juce::String& reason)
{
    // Trimmed because the usage text ends in a line break of its own.
    std::cerr << reason.trimEnd() << '\n';
    return EXIT_FAILURE;
}
} // namespace

int main (int argc, char** argv)
{
    // Declared first, so JUCE is shut down only after the other locals are gone.
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto arguments = getArguments (argc, argv);
    const auto root = OMB_FileManager::findRootFolder();

    if (arguments.size() == 1 && arguments[0] == "generate")
    {
        // Generating writes without looking for existing files, so a root in use must be refused
        // here.
        if (root.exists())
            return fail (root.getFullPathName() + " exists already.");

        return generateLibrary() ? EXIT_SUCCESS : fail ("Could not write the library in " + root.getFullPathName());
    }

    if (arguments.size() == 2 && arguments[0] == "install")
    {
        // A relative folder is taken from the working directory; an absolute path stays as it is.
        const auto source = juce::File::getCurrentWorkingDirectory().getChildFile (arguments[1]);

        return installLibrary (source)
                   ? EXIT_SUCCESS
                   : fail ("Could not install " + source.getFullPathName() + " into " + root.getFullPathName());
    }

    return fail (usage);
}
