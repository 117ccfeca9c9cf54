/*
 * Drives the built plug-in through Vst3Host as a host program would, and checks its parameters,
 * maker, texts, sound, state and editor. Each test loads the module anew, so that none depends on
 * what another one set. Parameters are found by title, and the ids found that way go into the
 * calls of the host. Automation and notes wait for the next render, so one has to follow before
 * their effect can be seen. Texts are checked both ways, from a value to what is shown and from
 * what is typed to a value.
 */
#include "tests/hosts/PluginTest.h"
#include "tests/hosts/Vst3Host.h"
#include "tests/support/Signals.h"

#include <cstdlib>
#include <set>
#include <tuple>

namespace
{
using Vst3 = PluginTest;

// Gives a copy, which outlives the list that it came from. A title that is missing throws and so
// ends the test, instead of letting it go on with a wrong id.
Vst3Host::Parameter describeParameter (const Vst3Host& host, const std::string& title)
{
    for (const auto& parameter : host.getParameters())
        if (parameter.title == title)
            return parameter;

    throw std::runtime_error ("No parameter is called " + title);
}

unsigned findParameter (const Vst3Host& host, const std::string& title)
{
    return describeParameter (host, title).id;
}

/** Whether two shown values name the same number in the same unit: "10.0 ms" is "10 ms". */
bool nameTheSameValue (const std::string& one, const std::string& other)
{
    // strtod leaves these at the first character after the number, or at the start of the text if
    // there is no number. "10.0 ms" and "10 ms" both give 10 and " ms". "+ 6.0 dB" gives no
    // number, because a blank follows the sign, and so it matches only itself.
    char *oneUnit = nullptr, *otherUnit = nullptr;
    const auto oneNumber = std::strtod (one.c_str(), &oneUnit);
    const auto otherNumber = std::strtod (other.c_str(), &otherUnit);

    return one == other
           || (oneUnit != one.c_str() && otherUnit != other.c_str() && oneNumber == otherNumber
               && std::string (oneUnit) == otherUnit);
}

/** A value as a host shows it: the parameter's text, and after it the unit that it read when it loaded the plug-in. */
std::string showValue (const Vst3Host& host, const Vst3Host::Parameter& parameter, double normalised)
{
    const auto text = host.getText (parameter.id, normalised);
    // An empty text stays empty, because the test that reads back every value takes that as the
    // sign of a parameter without a text. A unit alone would hide it.
    return text.empty() || parameter.units.empty() ? text : text + " " + parameter.units;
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

    // A shared id or title would make its set smaller than the number of parameters. The latency
    // is in samples: 480 are 10 ms at 48 kHz.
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
        // Silent, as no note has been played yet, and it lets the automation take effect before
        // the note starts.
        EXPECT_EQ (measurePeak (host.render (1000)), 0.0);
        host.noteOn (lowA);
        return host.render (second);
    };

    // An octave up.
    original.automate (findParameter (original, "Keyboard 1 : GLOBAL_TUNE"), 0.75);
    const auto sound = play (original);
    EXPECT_GT (measurePeak (sound), 0.1);
    EXPECT_NEAR (measureFrequency (slice (sound, second / 2), second), 2 * lowAHertz, 0.5);

    // The restored host gets no automation of its own, so the octave can only come from the state.
    restored.setState (original.getState());
    EXPECT_LT (maxDifference (play (restored), sound), 1.0e-4);
}

TEST_F (Vst3, ReadsTypedValuesInEachParametersOwnTermsAndIgnoresTheRest)
{
    Vst3Host host (BRONTAL_VST3_PATH);

    const std::tuple<const char*, const char*, const char*> cases[] {
        { "output 1 : LEVEL", "-6", "-6.0" },
        { "output 1 : LEVEL", "-6 dB", "-6.0" },
        { "Analog Filter 1 : CUTOFF", "440", "440 Hz" },
        { "Analog Filter 1 : CUTOFF", "2.5 kHz", "2.50 kHz" },
        { "ADSR 2 : SUSTAIN", "25 %", "25" },
        { "Oscillator 1 : PITCH", "-3 st", "-3" },
        { "Oscillator 1 : WAVETYPE", "square", "Square" }
    };

    for (const auto& [title, typed, shown] : cases)
    {
        const auto id = findParameter (host, title);
        EXPECT_EQ (host.getText (id, host.getValueForText (id, typed)), shown) << title << " \"" << typed << '"';

        // A host sets what it reads; a text that names no value gives it the value that the parameter has.
        host.automate (id, 0.3);
        // Without a render the automated value would not have taken effect, and "loud" would be
        // read against the one before it.
        host.render (256);
        EXPECT_NEAR (host.getValueForText (id, "loud"), 0.3, 1.0e-6) << title;
    }
}

TEST_F (Vst3, ShowsEachValueInTheUnitInWhichTheInstrumentRunsIt)
{
    Vst3Host host (BRONTAL_VST3_PATH);

    // A value set directly, or through a typed text where that does not merely repeat what is shown.
    const struct
    {
        const char* title;
        double normalised;
        const char* typed;
        const char* shown;
    } cases[] {
        { "ADSR 1 : DECAY", 0, "4.8 s", "4.8 s" },
        { "ADSR 1 : DECAY", 0, "250 ms", "250 ms" },
        { "Simple eq 1 : LOW_CUT", 0, "3.52 kHz", "3.52 kHz" },
        { "Simple eq 1 : LOW_CUT", 0, "440 Hz", "440 Hz" },
        { "Compressor 1 : RELEASE", 0.5, nullptr, "49 ms" },
        { "Compressor 1 : ATTACK", 1, nullptr, "100 ms" },
        { "Compressor 1 : ATTACK", 0, "50 ms", "50 ms" },
        { "sidechain 1 : AMOUNT", 0.5, nullptr, "50 %" },
        { "sidechain 1 : AMOUNT", 0, "50 %", "50 %" },
        { "sidechain 1 : RESPONSE", 1, nullptr, "100 %" },
        { "Distortion 1 : DRYWET", 0.25, nullptr, "25 %" },
        { "Compressor 1 : DRYWET", 0, "75", "75 %" },
        { "Compressor 1 : THRESHOLD", 0, "-27 dB", "-27.0 dB" },
        { "Compressor 1 : THRESHOLD", 0, nullptr, "-60.0 dB" },
        { "Compressor 1 : THRESHOLD", 1, nullptr, "+ 6.0 dB" },
        // The others as they were.
        { "Keyboard 1 : TRIGGER_DELAY_TIME", 0.5, nullptr, "29 ms" },
        { "output 1 : LEVEL", 0, nullptr, "\t\xe2\x88\x9e dB" },
        { "Sampler 1 : LOOP_ON", 1, nullptr, "" },
    };

    for (const auto& c : cases)
    {
        const auto parameter = describeParameter (host, c.title);
        // With a typed text, the normalised value of the case is not used.
        const auto normalised = c.typed != nullptr ? host.getValueForText (parameter.id, c.typed) : c.normalised;
        EXPECT_EQ (showValue (host, parameter, normalised), c.shown) << c.title << " at " << normalised;
    }
}

TEST_F (Vst3, ReadsBackEveryValueAsTheHostShowsIt)
{
    Vst3Host host (BRONTAL_VST3_PATH);
    std::vector<std::string> wrong;
    int cases = 0;

    for (const auto& parameter : host.getParameters())
    {
        if (parameter.title.find (" : ") == std::string::npos)
            continue;

        // With 139 parameters and 101 steps there are 14039 values to try. The check for more than
        // 5000 below keeps the test from passing because nearly all texts were empty.
        for (int step = 0; step <= 100; ++step)
        {
            // Switches, steps and the ratio show no text of their own.
            const auto shown = showValue (host, parameter, step / 100.0);

            if (shown.empty())
                continue;

            ++cases;
            // Compared as shown texts and not as normalised values, since a rounded text stands
            // for a range of them.
            const auto read = showValue (host, parameter, host.getValueForText (parameter.id, shown));

            if (! nameTheSameValue (read, shown))
                wrong.push_back (parameter.title + ": \"" + shown + "\" reads as \"" + read + '"');
        }
    }

    EXPECT_GT (cases, 5000);
    // Google Test evaluates the message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE (wrong.empty()) << wrong.size() << " of " << cases << ", such as " << wrong.front();
}

#ifdef __linux__
TEST_F (Vst3, OpensItsEditorInTheHostsWindowAndClosesItAgain)
{
    Vst3Host host (BRONTAL_VST3_PATH);

    // The second time shows that the editor opens again after it was closed.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ (host.showEditor (1000), 1);

    // And plays on without it.
    host.noteOn (lowA);
    EXPECT_GT (measurePeak (host.render (second / 2)), 0.1);
}
#endif
