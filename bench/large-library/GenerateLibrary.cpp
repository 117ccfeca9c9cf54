#include "bench/large-library/LargeLibrary.h"
#include "library/folders/FileManager.h"
#include "tools/InstalledLibrary.h"

#include <iostream>

/*  Makes a library as large as a collector's: the installed one, and next to it thousands of presets in a few banks and
    thousands of short samples across the tags, with some of each starred. The same every time, so that figures taken
    on two builds can be compared.

    Usage: BRONTAL_LIBRARY=FOLDER brontal_large_library [PRESETS [SAMPLES]]    for a FOLDER that does not exist yet
*/

namespace
{
constexpr int defaultCount = 2000;
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto root = OMB_FileManager::findRootFolder();
    const auto numPresets = argc > 1 ? std::atoi (argv[1]) : defaultCount;
    const auto numSamples = argc > 2 ? std::atoi (argv[2]) : defaultCount;

    // Never the user's own library, which is where the instrument looks without the variable.
    const auto isChosen = juce::SystemStats::getEnvironmentVariable (OMB_FileManager::rootVariable, {}).isNotEmpty();

    if (! isChosen || root.exists() || numPresets < 0 || numSamples < 0)
    {
        std::cerr << "Usage: BRONTAL_LIBRARY=FOLDER brontal_large_library [PRESETS [SAMPLES]], for a FOLDER that does "
                     "not exist yet\n";
        return EXIT_FAILURE;
    }

    std::vector<largeLibrary::GeneratedSample> samples;

    if (! generateLibrary() || ! largeLibrary::addSamples (numSamples, samples)
        || ! largeLibrary::addPresets (numPresets, samples))
    {
        std::cerr << "Could not write the library in " << root.getFullPathName() << '\n';
        return EXIT_FAILURE;
    }

    std::cout << "Made " << numPresets << " presets and " << numSamples << " samples in " << root.getFullPathName()
              << '\n';
    return EXIT_SUCCESS;
}
