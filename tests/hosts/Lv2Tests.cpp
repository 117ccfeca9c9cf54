/*
 * Runs the built LV2 plug-in in a small host and checks what a host sees of it: parameter keys,
 * latency, maker, programs, sound and saved state. The fixture loads a plug-in for each test, and
 * play() sends it one note and returns a second of its first output, which the tests measure or
 * compare.
 */
#include "hosts/Lv2Host.h"
#include "tests/hosts/PluginTest.h"
#include "tests/support/Signals.h"

#include <set>

namespace
{
class Lv2 : public PluginTest
{
protected:
    static constexpr int blockSize = 240;

    static std::string toId (const std::string& key) { return BRONTAL_LV2_URI ":" + key; }

    static Signal play (Lv2Plugin& plugin)
    {
        constexpr std::uint8_t noteOn = 0x90;
        plugin.run (blockSize);
        plugin.sendMidi (0, { noteOn, lowA, 100 });
        Signal sound;

        // 48000 samples in blocks of 240 make 200 whole blocks, so the sound is exactly a second
        // long.
        for (std::size_t played = 0; played < second; played += blockSize)
        {
            plugin.run (blockSize);
            sound.insert (sound.end(), plugin.getOutput (0).begin(), plugin.getOutput (0).end());
        }

        return sound;
    }

    // The base class has set the library's variable by the time these are built. host comes first
    // because original is loaded through it.
    Lv2Host host { BRONTAL_LV2_PATH };
    Lv2Plugin original { host, BRONTAL_LV2_URI, second, blockSize };
};
} // namespace

TEST_F (Lv2, ShowsEveryParameterUnderItsKey)
{
    // Being a set, it would come out smaller if two parameters shared an id.
    std::set<std::string> ids;

    // The format adds control ports for bypassing and freewheeling.
    for (const auto& parameter : original.getParameters())
        if (parameter.id.starts_with (BRONTAL_LV2_URI))
            ids.insert (parameter.id);

    EXPECT_EQ (ids.size(), 139u);
    EXPECT_TRUE (ids.contains (toId ("Out_out_0_Output1_level")));

    // LV2 reports latency through an output port, which the plug-in writes while it runs.
    original.run (blockSize);
    EXPECT_EQ (original.getLatency(), 480);
}

TEST_F (Lv2, NamesItsMakerWithAddressesThatHostsCanOpen)
{
    // An empty address would name the bundle's own file.
    const auto maker = original.getMaker();
    EXPECT_EQ (maker.name, "OMB");
    EXPECT_TRUE (maker.homepage.starts_with ("https://")) << maker.homepage;
    EXPECT_TRUE (maker.email.starts_with ("mailto:")) << maker.email;
}

TEST_F (Lv2, ListsItsOneProgramUnderAName)
{
    EXPECT_EQ (original.getPresetNames(), std::vector<std::string> { "Default" });
}

TEST_F (Lv2, PlaysFollowsAutomationAndComesBackFromItsState)
{
    // An octave up.
    original.setParameter (toId ("Synth_voice_0_KeyboardFollow1_global_tune"), 0.75f);
    const auto sound = play (original);
    EXPECT_GT (measurePeak (sound), 0.1);
    EXPECT_NEAR (measureFrequency (slice (sound, second / 2), second), 2 * lowAHertz, 0.5);

    Lv2Plugin restored (host, BRONTAL_LV2_URI, second, blockSize);
    restored.restoreState (original.saveState());
    EXPECT_LT (maxDifference (play (restored), sound), 1.0e-4);
}
