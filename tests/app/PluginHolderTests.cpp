/*
 * Saves and restores a whole instrument through its holder, by state file and by the property set
 * that outlives each holder. One parameter, the output level, is moved between the steps to show
 * which state is in force.
 */
#include "app/PluginHolder.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/Processor.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto stateKey = "filterState";

/** The master level stands for the whole sound: it is stored with every state. */
OMB_Parameter& levelOf (StandalonePluginHolder& holder)
{
    auto& processor = dynamic_cast<VeldoAudioProcessor&> (holder.getProcessor());
    return processor.getParameterManager().getParameter (ParameterId::outputLevel);
}
} // namespace

TEST (PluginHolder, AStateFileBringsBackItsSoundAndAFailureChangesNothing)
{
    const TemporaryFolder folder;
    const auto file = folder / "a sound.state";
    juce::PropertySet settings;
    StandalonePluginHolder holder (settings);

    levelOf (holder).setValueAndNotify (0.25f);
    ASSERT_TRUE (holder.saveStateToFile (file));
    levelOf (holder).setValueAndNotify (0.5f);
    ASSERT_TRUE (holder.loadStateFromFile (file));
    // This value has been through the stored form, hence the tolerance. The 0.5 below must not
    // have been touched at all, so it is compared exactly.
    EXPECT_NEAR (levelOf (holder).getValue(), 0.25f, 1e-6f);

    levelOf (holder).setValueAndNotify (0.5f);
    // The parent of this path is a regular file, so nothing can be created there.
    EXPECT_FALSE (holder.saveStateToFile (file.getChildFile ("inside a file")));
    EXPECT_FALSE (holder.loadStateFromFile (folder / "missing.state"));
    EXPECT_EQ (levelOf (holder).getValue(), 0.5f);
}

TEST (PluginHolder, TheSavedSoundComesBackUnlessItIsDamagedOrReset)
{
    juce::PropertySet settings;
    float fresh = 0.0f;

    {
        StandalonePluginHolder holder (settings);
        fresh = levelOf (holder).getValue();
        levelOf (holder).setValueAndNotify (0.25f);
        holder.savePluginState();
    }

    {
        // The second holder shares nothing with the first but the settings, and restores from them
        // as it is constructed.
        StandalonePluginHolder holder (settings);
        EXPECT_NEAR (levelOf (holder).getValue(), 0.25f, 1e-6f);

        holder.resetPlugin();
        // If the stored state outlived the reset, the next holder would bring the old sound back.
        EXPECT_FALSE (settings.containsKey (stateKey));
        EXPECT_EQ (levelOf (holder).getValue(), fresh);
    }

    // The text begins with the number of bytes that it decodes to.
    for (const auto* damaged : { "", "12.", "12.not base64 !", "99999999999.AAAA" })
    {
        // "12." promises twelve bytes and brings none, while 99999999999 is more than 32 bits can
        // hold and is followed by four characters.
        settings.setValue (stateKey, damaged);
        StandalonePluginHolder holder (settings);
        EXPECT_EQ (levelOf (holder).getValue(), fresh) << damaged;
    }
}
