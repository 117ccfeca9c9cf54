#include "tests/hosts/PluginTest.h"
#include "tests/hosts/Vst3Host.h"
#include "tests/support/Signals.h"

#include <set>
#include <tuple>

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

TEST_F (Vst3, ReadsTypedValuesInEachParametersOwnTermsAndIgnoresTheRest)
{
    Vst3Host host (BRONTAL_VST3_PATH);

    const std::tuple<const char*, const char*, const char*> cases[] { { "output 1 : LEVEL", "-6", "-6.0" },
                                                                      { "output 1 : LEVEL", "-6 dB", "-6.0" },
                                                                      { "Analog Filter 1 : CUTOFF", "440", "440" },
                                                                      { "Analog Filter 1 : CUTOFF", "2.5 kHz", "2.50" },
                                                                      { "ADSR 2 : SUSTAIN", "25 %", "25" },
                                                                      { "Oscillator 1 : PITCH", "-3 st", "-3" },
                                                                      { "Oscillator 1 : WAVETYPE", "square",
                                                                        "Square" } };

    for (const auto& [title, typed, shown] : cases)
    {
        const auto id = findParameter (host, title);
        EXPECT_EQ (host.getText (id, host.getValueForText (id, typed)), shown) << title << " \"" << typed << '"';

        // A host sets what it reads; a text that names no value gives it the value that the parameter has.
        host.automate (id, 0.3);
        host.render (256);
        EXPECT_NEAR (host.getValueForText (id, "loud"), 0.3, 1.0e-6) << title;
    }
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
