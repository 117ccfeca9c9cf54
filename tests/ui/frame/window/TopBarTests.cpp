/*
 * Clicks the top bar's buttons and menu entries and checks the result in the preset manager, the
 * parameters or the rendered sound. A factory library is put in place before each editor opens, so
 * there are presets to step through. Where the arrows load a preset from the list, a block is
 * rendered and the message loop runs before the new name is expected.
 */
#include "library/folders/FileManager.h"
#include "library/presets/PresetManager.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/frame/window/TopBar.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class TopBar : public testing::Test
{
protected:
    void SetUp() override
    {
        installFactoryLibrary();
        open.emplace();
        mouse.emplace (*open->editor);
    }

    OMB_PresetManager& presets() { return open->editor->getPresetManager(); }
    juce::String shownName() { return findChild<OMB_PresetNameButton> (open->window()).getButtonText(); }
    void click (const juce::String& name) { mouse->click (findChild (findChild<VDTopBar> (open->window()), name)); }

    // Optional because the library must be installed before the instrument is made, while plain
    // members would be built before SetUp runs.
    std::optional<OpenEditor> open;
    std::optional<Mouse> mouse;
};
} // namespace

TEST_F (TopBar, TheArrowsStepRoundTheListAndTheNameFollowsTheLoad)
{
    const auto first = presets().getFilteredPresets().front()->name;
    const auto second = presets().getFilteredPresets()[1]->name;
    const auto last = presets().getFilteredPresets().back()->name;
    const auto up = "Load Next Preset Button", down = "Load Prev Preset Button";

    findChild<OMB_PresetNameButton> (open->window()).onClick = [] { ADD_FAILURE() << "An arrow opened the browser"; };
    EXPECT_EQ (shownName(), first);

    // The button called Next steps towards the front of the list: from the first preset it wraps
    // round to the last, and the other one leads back.
    for (const auto& step : { std::pair (up, last), std::pair (down, first), std::pair (down, second) })
    {
        click (step.first);
        // The old name must stand until the load is through.
        EXPECT_NE (shownName(), step.second);

        open->instrument.render (open->instrument.blockSize);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return shownName() == step.second; }));
    }
}

TEST_F (TopBar, NewLoadsTheDefaultPreset)
{
    click ("New");

    EXPECT_EQ (presets().getCurrentFilteredIndex(), -1);
    EXPECT_EQ (shownName(), "Default");
}

TEST_F (TopBar, TheMenuResetsNineLevelsAndNothingElse)
{
    const auto& parameters = open->editor->getProcessorInterface().getParameters();
    std::vector<float> before;

    for (auto* parameter : parameters)
        parameter->setValue (0.123f);

    // Read back and not assumed to be 0.123, as a parameter may round what it is given.
    for (auto* parameter : parameters)
        before.push_back (parameter->getValue());

    click ("Menu");
    chooseMenuItem ("Set all level sliders to 0 dB");

    // These are positions in the parameter list, so a parameter inserted before one of them shifts
    // it.
    const std::set<size_t> levels { 54, 63, 64, 65, 83, 95, 100, 107, 114 };

    for (size_t i = 0; i < parameters.size(); ++i)
        EXPECT_EQ (parameters[i]->getValue(), levels.contains (i) ? parameters[i]->getDefaultValue() : before[i]) << i;
}

TEST_F (TopBar, TheMenuReleasesAHeldNote)
{
    open->instrument.noteOn (36);
    open->instrument.renderSeconds (0.1);

    click ("Menu");
    chooseMenuItem ("Clear all playing notes");
    EXPECT_TRUE (open->instrument.renderUntilSilent());
}

TEST_F (TopBar, TheMenuFindsPresetsThatWereAddedOutside)
{
    const auto numBefore = presets().getNumFilteredPresets();
    const auto patches = OMB_FileManager::getInstance()->getPatchesFolder();
    ASSERT_TRUE (patches.getChildFile ("Factory").copyDirectoryTo (patches.getChildFile ("Copy")));

    click ("Menu");
    chooseMenuItem ("Re-scan Pack folder");
    // Doubling assumes that the Factory folder held every preset listed before.
    EXPECT_EQ (presets().getNumFilteredPresets(), 2 * numBefore);
}
