#include "tests/hosts/PluginTest.h"
#include "tests/hosts/Vst3Host.h"
#include "tests/support/Signals.h"

#include <set>

namespace
{
using Vst3 = PluginTest;

unsigned findParameter (const Vst3Host& host, const std::string& title)
{
    for (const auto& parameter : host.getParameters())
        if (parameter.title == title)
            return parameter.id;

    throw std::runtime_error ("No parameter is called " + title);
}
} // namespace

TEST_F (Vst3, ShowsEveryParameterUnderAnIdAndANameOfItsOwn)
{
    const Vst3Host host (BRONTAL_VST3_PATH);
    std::set<unsigned> ids;
    std::set<std::string> titles;
    int automatable = 0;

    // The format adds a bypass switch and stand-ins for MIDI controllers.
    for (const auto& parameter : host.getParameters())
    {
        if (parameter.title.find (" : ") == std::string::npos)
            continue;

        ids.insert (parameter.id);
        titles.insert (parameter.title);
        automatable += parameter.automatable ? 1 : 0;
    }

    EXPECT_EQ (ids.size(), 139u);
    EXPECT_EQ (titles.size(), 139u);
    EXPECT_EQ (automatable, 81);
    EXPECT_EQ (host.getLatency(), 480);
}

TEST_F (Vst3, NamesItsMakerWithAddressesThatHostsCanOpen)
{
    const auto maker = Vst3Host (BRONTAL_VST3_PATH).getMaker();
    EXPECT_EQ (maker.name, "OMB");
    EXPECT_TRUE (maker.homepage.starts_with ("https://")) << maker.homepage;
    EXPECT_TRUE (maker.email.starts_with ("mailto:")) << maker.email;
}

TEST_F (Vst3, PlaysFollowsAutomationAndComesBackFromItsState)
{
    Vst3Host original (BRONTAL_VST3_PATH), restored (BRONTAL_VST3_PATH);
    const auto play = [] (Vst3Host& host)
    {
        EXPECT_EQ (measurePeak (host.render (1000)), 0.0);
        host.noteOn (lowA);
        return host.render (second);
    };

    // An octave up.
    original.automate (findParameter (original, "Keyboard 1 : GLOBAL_TUNE"), 0.75);
    const auto sound = play (original);
    EXPECT_GT (measurePeak (sound), 0.1);
    EXPECT_NEAR (measureFrequency (slice (sound, second / 2), second), 2 * lowAHertz, 0.5);

    restored.setState (original.getState());
    EXPECT_LT (maxDifference (play (restored), sound), 1.0e-4);
}

#ifdef __linux__
TEST_F (Vst3, OpensItsEditorInTheHostsWindowAndClosesItAgain)
{
    Vst3Host host (BRONTAL_VST3_PATH);

    for (int time = 0; time < 2; ++time)
        EXPECT_EQ (host.showEditor (1000), 1);

    // And plays on without it.
    host.noteOn (lowA);
    EXPECT_GT (measurePeak (host.render (second / 2)), 0.1);
}
#endif
