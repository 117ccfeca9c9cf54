#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryLibrary.h"
#include "ui/browser/samples/SampleChooser.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <X11/Xlib.h>
#endif

namespace
{
/** Gives every test an empty library of its own, so that none can reach the user's. */
class LibraryPerTest : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { library.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { library.reset(); }

    std::optional<TemporaryLibrary> library;
};
} // namespace

int main (int argc, char** argv)
{
    // A second process works on the library of the test that started it.
    if (const auto exitCode = runChildTaskIfAsked (argc, argv))
        return *exitCode;

    testing::InitGoogleTest (&argc, argv);

    const TemporaryFolder home, caches;
    const ScopedEnvironmentVariable homeVariable ("HOME", home.get().getFullPathName());
    const ScopedEnvironmentVariable dataVariable ("XDG_DATA_HOME", {});
    // The system's libraries keep their caches apart from the home, in which the tests watch what the instrument
    // writes. Mesa would otherwise keep its shader cache in the home that the password database names.
    const ScopedEnvironmentVariable cacheVariable ("XDG_CACHE_HOME", caches.get().getFullPathName());
    const juce::ScopedJuceInitialiser_GUI framework;

#if JUCE_LINUX
    // A window that closes while the server still answers a question about it draws a refusal. The desktop
    // application ignores those, as JUCE sets it up to; Xlib's own handler would end the whole run instead.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
#endif

    // A system's own file dialog is a window of another program, which no test can reach.
    SampleChooser::useSystemDialog = false;

    testing::UnitTest::GetInstance()->listeners().Append (new LibraryPerTest);
    return RUN_ALL_TESTS();
}
