/*
 * Drives the preset browser and the save-as dialog through an open editor with simulated clicks
 * and keys, then compares what is on show with the manager's state and the files on disk; two
 * plain tests check name rules and tag layout without a window. Both fixtures write their presets
 * before the editor exists, because SmallLibrary stands ahead of PresetBrowsing among their bases.
 * News of a rescan or a load travels through the message queue, so a test has to deliver it before
 * it looks at the list.
 */
#include "library/presets/Bank.h"
#include "library/presets/BankExportManager.h"
#include "library/presets/WrappedXml.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/ui/browser/PresetBrowsing.h"
#include "ui/browser/presets/PresetName.h"
#include "ui/browser/presets/SaveAsDialog.h"
#include "ui/frame/Actions.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using Names = juce::StringArray;

// The preset itself derives its path from the two arguments: "Growl" in "Rough" becomes
// Patches/Rough/Growl.veld. A failed write leaves this function alone, since ASSERT_TRUE returns
// from here and the caller goes on.
void writePreset (const juce::String& name, const juce::String& bank)
{
    const OMB_Preset preset (name, bank);
    ASSERT_TRUE (omb::writeWrappedXml (preset.path, *preset.createXml()));
}

/** A preset whose file bears another name than the one inside, as a pack's copy beside the user's once did. */
juce::File writePresetAs (const juce::String& path, const juce::String& name)
{
    // Name and path are set independently, so "Deep/Boom (2).veld" can hold a preset called
    // "Boom". The check is an EXPECT because ASSERT returns no value, which a function with a
    // result does not allow.
    OMB_Preset preset;
    preset.name = name;
    preset.path = libraryFile ("Patches/" + path);
    EXPECT_TRUE (omb::writeWrappedXml (preset.path, *preset.createXml()));
    return preset.path;
}

/** Every preset file, with a hash of its contents. */
std::map<juce::String, juce::int64> readPresetFiles()
{
    // Keys are relative paths, which keeps files of one name in different banks apart. Comparing
    // two such maps reveals an added, removed or rewritten file in one step.
    std::map<juce::String, juce::int64> files;

    for (const auto& file : libraryFile ("Patches").findChildFiles (juce::File::findFiles, true, "*.veld"))
    {
        // loadFileAsData appends to its block, so a block shared by the whole loop would hash each
        // file together with those before it.
        juce::MemoryBlock contents;
        file.loadFileAsData (contents);
        files[file.getRelativePathFrom (libraryFile ("Patches"))] = contents.toBase64Encoding().hashCode64();
    }

    return files;
}

// The list sorts these by name across banks, which gives row 0 Boom, row 1 Growl and row 2 Hum.
// The tests rely on those numbers, and on Boom being the current preset at the start.
struct SmallLibrary
{
    SmallLibrary()
    {
        writePreset ("Boom", "Deep");
        writePreset ("Growl", "Rough");
        writePreset ("Hum", "Deep");
    }
};

struct PresetBrowser : testing::Test, SmallLibrary, PresetBrowsing
{
    // The same button closes the browser, so a test that clicks it again must expect isOpen() to
    // turn false.
    PresetBrowser() { open ("Preset Browser Button"); }

    OMB_PresetBrowserDialog& browser() { return findChild<OMB_PresetBrowserDialog> (window()); }
    bool isOpen() { return ! findChildren<OMB_PresetBrowserDialog> (window()).empty(); }

    // The order is part of the result, as the tests compare the whole array and not just its
    // members.
    Names getTags()
    {
        Names tags;

        for (const auto* button : findChildren<OMB_TagButton> (window()))
            tags.add (button->getButtonText());

        return tags;
    }

    /** Moves every row down by one. The browser has not heard of it when this returns. */
    void addPresetAtTheTop()
    {
        // "Aaa" sorts ahead of "Boom", so Growl goes from row 1 to row 2 and Boom takes its place
        // once the list is refreshed.
        writePreset ("Aaa", "Deep");
        presets().rescanPresets();
    }
};

// Opens nothing by itself, so a test can prepare files or note the current preset before it clicks
// "Save".
struct SaveAsDialog : testing::Test, SmallLibrary, PresetBrowsing
{
    bool isOpen() { return ! findChildren<OMB_SaveAsDialog> (window()).empty(); }
};
} // namespace

TEST (PresetName, IsRefusedWhenEmptyOrForAnyOfTwelveCharacters)
{
    juce::String refused;

    // The leading "a" keeps the name from being empty, so a fault can come only from the character
    // after it. Codes 32 to 255 are tried; control characters below the space are not.
    for (juce::juce_wchar character = ' '; character < 256; ++character)
        if (checkPresetName ("a" + juce::String::charToString (character)) != PresetNameFault::none)
            refused += character;

    // Characters are collected in rising code order, so the expected string has to be sorted the
    // same way.
    EXPECT_EQ (refused, "\"*,./:;=[\\]|");
    EXPECT_EQ (checkPresetName ({}), PresetNameFault::empty);
}

TEST (TagFlow, WrapsAt270PixelsAndGrowsFromTheFourthRow)
{
    using Points = std::vector<juce::Point<int>>;

    // Tags start at 8 with gaps of 5, so the third begins at 8 + 105 + 105 = 218. With a width of
    // 54 it ends at 272 and still fits; one pixel more sends it to the next row, 30 lower.
    EXPECT_TRUE (TagFlow ({ 100, 100, 54 }).positions == (Points { { 8, 5 }, { 113, 5 }, { 218, 5 } }));
    EXPECT_TRUE (TagFlow ({ 100, 100, 55 }).positions == (Points { { 8, 5 }, { 113, 5 }, { 8, 35 } }));
    // A second tag of 200 would run from 213 to 413, so each takes a row of its own. Three rows
    // leave the height at 120, and the fourth raises it to 135.
    EXPECT_EQ (TagFlow ({ 200, 200, 200 }).height, 120);
    EXPECT_EQ (TagFlow ({ 200, 200, 200, 200 }).height, 135);
}

TEST_F (PresetBrowser, LoadsTheClickedRowAndFollowsTheCurrentPreset)
{
    EXPECT_EQ (getListedNames(), Names ("Boom", "Growl", "Hum"));
    EXPECT_EQ (list().getSelectedRow(), 0);

    // Row 0 is the preset already in use, and a click on it must not ask for a load.
    mouse.click (row (0));
    EXPECT_FALSE (presets().isLoadPending());

    mouse.click (row (2));
    finishLoading();
    EXPECT_EQ (presets().getCurrentPreset().name, "Hum");

    // This step comes from the manager instead of the list, whose selection has to follow to
    // Growl. Moving the selection must not count as a choice by the user, or it would leave
    // another load pending.
    presets().selectAdjacentPreset (true);
    finishLoading();
    EXPECT_EQ (list().getSelectedRow(), 1);
    EXPECT_FALSE (presets().isLoadPending());
}

TEST_F (PresetBrowser, TagsFilterTheListWithoutChangingThePreset)
{
    EXPECT_EQ (getTags(), Names ("Deep", "Rough", "Favorites"));

    click ("Rough");
    EXPECT_EQ (getListedNames(), Names ("Growl"));
    // The current preset, Boom, lies in Deep and is filtered out, so no row can be selected.
    EXPECT_EQ (list().getSelectedRow(), -1);

    click ("Preset Browser Button");
    EXPECT_FALSE (isOpen());
    open ("Preset Browser Button");
    // Closing removed the dialog, so the tag's state has to come from something that outlives it.
    EXPECT_TRUE (findChild<OMB_TagButton> (window(), "Rough").getToggleState());

    // A second click lifts the filter. Boom returns to row 0 and is selected again, without being
    // loaded again.
    click ("Rough");
    EXPECT_EQ (getListedNames().size(), 3);
    EXPECT_EQ (list().getSelectedRow(), 0);
    EXPECT_FALSE (presets().isLoadPending());
    EXPECT_EQ (presets().getCurrentPreset().name, "Boom");
}

TEST_F (PresetBrowser, AStarChangesTheFileButNeitherTheSelectionNorTheList)
{
    const auto file = libraryFile ("Patches/Deep/Hum.veld");

    // The star sits inside the row, so this click must not also select row 2. Building a preset
    // from the file reads what was written there.
    mouse.click (findChild<OMB_PresetFavoriteButton> (row (2)));
    EXPECT_TRUE (OMB_Preset (file).favourite);
    EXPECT_EQ (list().getSelectedRow(), 0);

    click ("Favorites");
    // With the favourites filter on, Hum is row 0. Once its star is gone it no longer matches, yet
    // it stays listed even after the messages are delivered, so a row does not vanish under the
    // mouse.
    mouse.click (findChild<OMB_PresetFavoriteButton> (row (0)));
    dispatchPendingMessages();
    EXPECT_FALSE (OMB_Preset (file).favourite);
    EXPECT_EQ (getListedNames(), Names ("Hum"));
}

TEST_F (PresetBrowser, DeletesThePresetThatWasClickedThoughTheListHasChanged)
{
    // The menu belongs to Growl. After the rescan row 1 is Boom, so a menu that kept the row
    // number would delete the wrong preset.
    mouse.rightClick (row (1));
    addPresetAtTheTop();
    dispatchPendingMessages();
    chooseMenuItem ("Delete...");

    EXPECT_EQ (getListedNames(), Names ("Aaa", "Boom", "Hum"));
    EXPECT_FALSE (libraryFile ("Patches/Rough/Growl.veld").exists());
}

TEST_F (PresetBrowser, RenamesThePresetThatWasClickedThoughTheListHasChanged)
{
    mouse.rightClick (row (1));
    addPresetAtTheTop();
    chooseMenuItem ("Rename...");

    // The right click has also asked for a load, whose end must not cut the typing short.
    finishLoading();
    finishRenaming ("Snarl");

    EXPECT_EQ (getListedNames(), Names ("Aaa", "Boom", "Hum", "Snarl"));
    // Both have to change: the file's own name and the name stored inside it.
    EXPECT_EQ (OMB_Preset (libraryFile ("Patches/Rough/Snarl.veld")).name, "Snarl");
}

TEST_F (PresetBrowser, ExplainsARefusedRenameAndShowsTheOldName)
{
    // The first two fail the check of the name itself. "Hum" is already taken in the same bank,
    // and 300 characters are more than common file systems accept for one file name, so these two
    // fail at the file.
    const std::pair<juce::String, const char*> cases[] { { "v1.2", "illegal characters" },
                                                         { "", "is empty" },
                                                         { "Hum", "could not be renamed" },
                                                         { juce::String::repeatedString ("x", 300),
                                                           "could not be renamed" } };

    for (const auto& [name, reason] : cases)
    {
        SCOPED_TRACE (name);
        mouse.rightClick (row (0));
        chooseMenuItem ("Rename...");
        finishRenaming (name);

        // Without an alert dismissAlert returns an empty string, which contains none of the
        // reasons, so a missing alert fails here too.
        EXPECT_TRUE (dismissAlert().contains (reason));
        EXPECT_EQ (getListedNames(), Names ("Boom", "Growl", "Hum"));
        EXPECT_EQ (OMB_Preset (libraryFile ("Patches/Deep/Boom.veld")).name, "Boom");
    }
}

TEST_F (PresetBrowser, MenusOutliveTheirButtonButNotTheBrowser)
{
    mouse.rightClick (findChild<OMB_TagButton> (window(), "Deep"));
    addPresetAtTheTop();
    // Gives the rescan time to reach the browser, and the menu time to close if it depended on the
    // button it was opened from.
    runMessageLoopFor (100);
    EXPECT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_TRUE (presets().getSelectedTags().isEmpty());

    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();

    mouse.rightClick (row (1));
    // The row's menu is still open here. It closes through messages, hence the wait instead of an
    // immediate check.
    request (Action::hidePresetBrowser);
    EXPECT_TRUE (runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
}

TEST_F (PresetBrowser, ACtrlClickOpensTheMenuOfATagOrARowAsARightClickDoes)
{
    using Gesture = std::function<void (juce::Component&)>;
    const std::pair<const char*, Gesture> gestures[] { { "right click", [this] (juce::Component& target)
                                                         { mouse.rightClick (target); } },
                                                       { "ctrl+click", [this] (juce::Component& target) {
                                                            mouse.click (target, {}, juce::ModifierKeys::ctrlModifier);
                                                        } } };

    // The count lives outside the rounds because each deletes one preset: row 1 is Growl in the
    // first and Hum in the second, which leaves 2 rows and then 1.
    for (auto rows = 3; const auto& [name, gesture] : gestures)
    {
        SCOPED_TRACE (name);
        gesture (findChild<OMB_TagButton> (window(), "Deep"));
        EXPECT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_TRUE (presets().getSelectedTags().isEmpty());
        // An open menu is modal and would stand in the way of the next gesture.
        juce::PopupMenu::dismissAllActiveMenus();
        dispatchPendingMessages();

        gesture (row (1));
        chooseMenuItem ("Delete...");
        finishLoading();
        EXPECT_EQ (getListedNames().size(), --rows);
    }
}

TEST_F (PresetBrowser, MakesANewPackAndReportsANameThatCannotBeAFolder)
{
    open ("Add Bank Button");
    auto& overlay = findChild<OMB_NewBankOverlay> (window());
    auto& field = findChild<juce::TextEditor> (overlay);
    // A plain file now occupies the name, so no folder called "A file" can be made.
    ASSERT_TRUE (libraryFile ("Patches/A file").create().wasOk());

    // "." and ".." name existing folders, "../Escaped" would land beside Patches, and "a/b" would
    // be a folder within a folder.
    for (const auto* name : { "", ".", "..", "../Escaped", "a/b", "A file" })
    {
        field.setText (name);
        dispatchPendingMessages();
        click ("save");

        EXPECT_TRUE (getRefusal().isNotEmpty()) << name;
        EXPECT_EQ (getTags().size(), 3) << name;
    }

    field.setText ("Airy", false);
    click ("save");

    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (libraryFile ("Escaped").exists());
    EXPECT_TRUE (libraryFile ("Patches/Airy").isDirectory());
    // A bank without presets gets a tag as well, placed after Favorites and not sorted among the
    // others.
    EXPECT_EQ (getTags(), Names ("Deep", "Rough", "Favorites", "Airy"));
}

TEST_F (PresetBrowser, ShowsANewCoverImageAtOnce)
{
    const auto cover = libraryFile ("cover.png");

    // The second round reuses the cover's path and the bank, so a picture remembered by either
    // would still be red.
    for (const auto colour : { juce::Colours::red, juce::Colours::blue })
    {
        juce::Image image (juce::Image::ARGB, omb::bankImageSize, omb::bankImageSize, false);
        image.clear (image.getBounds(), colour);
        ASSERT_TRUE (omb::writeBankImage (cover, image));
        ASSERT_EQ (editor->getBankExportManager().setBankImage (omb::getBankFolder ("Rough"), cover),
                   PackResult::imageUpdated);
        dispatchPendingMessages();

        // Row 1 is Growl, the preset from Rough. The pixel read is (40, 30) within the row, inside
        // the cover.
        EXPECT_TRUE (row (1).createComponentSnapshot ({ 20, 10, 40, 40 }).getPixelAt (20, 20) == colour);
    }
}

TEST_F (PresetBrowser, TellsBanksOfOneNameApartAndActsOnTheFolderOfEach)
{
    // Makes a second folder called Deep. Its tag shows the path from Patches, and Bass gets a tag
    // although no preset lies directly in it.
    writePresetAs ("Bass/Deep/Low.veld", "Low");
    presets().rescanPresets();
    dispatchPendingMessages();
    EXPECT_EQ (getTags(), Names ("Bass", "Bass/Deep", "Deep", "Rough", "Favorites"));

    for (const auto& [tag, folder, listed] : { std::tuple ("Bass/Deep", "Patches/Bass/Deep", Names ("Low")),
                                               std::tuple ("Deep", "Patches/Deep", Names ("Boom", "Hum")) })
    {
        SCOPED_TRACE (tag);
        EXPECT_EQ (findChild<OMB_TagButton> (window(), tag).getFolder(), libraryFile (folder));

        click (tag);
        EXPECT_EQ (getListedNames(), listed);
        EXPECT_EQ (presets().getBankLabel (row (0).getPreset()), tag);
        // Switches the tag off again, so the next round starts from the full list.
        click (tag);
    }
}

TEST_F (PresetBrowser, ClosesOnAClickBesideItsPanel)
{
    // This point lies on the panel, where a click must leave the browser open; the next one lies
    // beside it.
    mouse.click (browser(), Mouse::Position (160, 370));
    dispatchPendingMessages();
    ASSERT_TRUE (isOpen());

    mouse.click (browser(), Mouse::Position (100, 200));
    dispatchPendingMessages();
    EXPECT_FALSE (isOpen());
}

TEST_F (SaveAsDialog, SaysWhyItHasNotSavedAndKeepsEverythingAsItWas)
{
    const auto before = presets().getCurrentPreset();
    // Creating a file below it turns Blocked.veld into a folder, so a preset of that name passes
    // the name check but cannot be written.
    ASSERT_TRUE (libraryFile ("Patches/Deep/Blocked.veld/inside").create().wasOk());
    open ("Save");

    const std::pair<const char*, const char*> cases[] {
        { "", "You'll need to name the preset first!" },
        { "v1.2", "Ooops! You've got some funny letters in the patch name" },
        { "Blocked", "The preset could not be saved. Nothing was changed." }
    };

    for (const auto& [name, reason] : cases)
    {
        saveAs (name);

        ASSERT_TRUE (isOpen());
        EXPECT_EQ (getRefusal(), reason);
        EXPECT_EQ (presets().getCurrentPreset().uuid, before.uuid);
    }

    click ("cancel");
    EXPECT_FALSE (isOpen());
    // Boom and Hum; Blocked.veld is a folder and is not counted.
    EXPECT_EQ (libraryFile ("Patches/Deep").getNumberOfChildFiles (juce::File::findFiles), 2);
}

TEST_F (SaveAsDialog, OffersTheCurrentBankAndOtherwiseSavesIntoMySubs)
{
    open ("Save");
    // No bank is chosen, so the dialog's own offer decides: Deep, the bank of the current preset
    // Boom. After "New" there is no such bank, and the offer becomes My Subs.
    saveAs ("Thud");
    EXPECT_FALSE (isOpen());
    EXPECT_TRUE (libraryFile ("Patches/Deep/Thud.veld").existsAsFile());

    click ("New");
    open ("Save");
    saveAs ("Fresh");
    EXPECT_EQ (presets().getCurrentPreset().path, libraryFile ("Patches/My Subs/Fresh.veld"));
    EXPECT_TRUE (presets().getCurrentPreset().path.existsAsFile());
}

TEST_F (SaveAsDialog, AsksBeforeReplacingAnotherPresetAndOnlyAYesReplacesIt)
{
    const auto files = readPresetFiles();
    const auto hum = libraryFile ("Patches/Deep/Hum.veld");

    // No, Escape and a click beside the box keep every file; the last also closes the dialog.
    const std::pair<std::function<void()>, bool> refusals[] {
        { [this] { click ("no"); }, true },
        { [this] { pressKey (juce::KeyPress::escapeKey); }, true },
        { [this]
          {
              mouse.click (findChild<OMB_SaveAsDialog> (window()), Mouse::Position (300, 230));
              dispatchPendingMessages();
          },
          false },
    };

    for (const auto& [refuse, staysOpen] : refusals)
    {
        // The first two refusals leave the dialog open for the next round, and clicking "Save"
        // anew is needed only when it is closed.
        if (! isOpen())
            open ("Save");

        saveAs ("Hum");
        EXPECT_EQ (getQuestion(), "Replace the preset \"Hum\" in Deep?");
        refuse();

        EXPECT_EQ (getQuestion(), "");
        EXPECT_EQ (isOpen(), staysOpen);
        EXPECT_EQ (readPresetFiles(), files);
        // The current preset must still be Boom, as a refused save may not adopt the new path.
        EXPECT_EQ (presets().getCurrentPreset().path, libraryFile ("Patches/Deep/Boom.veld"));
    }

    open ("Save");
    saveAs ("Hum");
    click ("yes");
    EXPECT_FALSE (isOpen());
    EXPECT_EQ (presets().getCurrentPreset().path, hum);
    // The identifier on disk matches the current preset, so Hum.veld now holds what was saved and
    // not the old Hum.
    EXPECT_EQ (OMB_Preset (hum).uuid, presets().getCurrentPreset().uuid);
    EXPECT_EQ (readPresetFiles().size(), files.size());
}

TEST_F (SaveAsDialog, ANewSoundSavedTwiceUnderTheNameOfferedAsksBeforeReplacingTheFirst)
{
    const auto first = libraryFile ("Patches/My Subs/Default.veld");

    // The saw, then the square.
    for (const auto wave : { 2.0f / 3.0f, 1.0f })
    {
        click ("New");
        instrument.parameter (ParameterId::oscillatorWaveType).setValue (wave);
        open ("Save");
        click ("save");
    }

    EXPECT_EQ (getQuestion(), "Replace the preset \"Default\" in My Subs?");
    click ("no");
    EXPECT_EQ (first.getParentDirectory().findChildFiles (juce::File::findFiles, false), juce::Array { first });
    const auto document = omb::readWrappedXml (first);
    ASSERT_NE (document, nullptr);
    const auto* wave = document->getChildByAttribute ("uniqueId", "Synth_voice_0_AnalogOscillator1_wavetype");
    // The file still holds the first wave; 1.0 here would mean that the second sound had replaced
    // it.
    EXPECT_FLOAT_EQ (static_cast<float> (wave->getDoubleAttribute ("value")), 2.0f / 3.0f);
}

TEST_F (SaveAsDialog, SavesALoadedPresetUnderTheNameAndBankItOffersIntoItsOwnFileAndNoOther)
{
    // A path derived from the name would lead to Deep/Boom.veld, another preset. Saving must go
    // back to the file that was loaded.
    const auto copy = writePresetAs ("Deep/Boom (2).veld", "Boom");
    const auto nested = writePresetAs ("Bass/Deep/Low.veld", "Low");

    for (const auto& [loaded, label] : { std::pair (copy, "Deep"), std::pair (nested, "Bass/Deep") })
    {
        SCOPED_TRACE (loaded.getFullPathName());
        presets().loadPreset (OMB_Preset (loaded));
        auto before = readPresetFiles();
        // The loaded file may be rewritten, so it is left out of the comparison. Erasing it from
        // the later map must give 1, which shows that it still exists, and the rest must be
        // unchanged.
        before.erase (loaded.getRelativePathFrom (libraryFile ("Patches")));

        open ("Save");
        EXPECT_EQ (findChild<juce::ComboBox> (window(), "bank combo").getText(), label);
        click ("save");

        EXPECT_FALSE (isOpen());
        EXPECT_EQ (presets().getCurrentPreset().path, loaded);
        auto after = readPresetFiles();
        EXPECT_EQ (after.erase (loaded.getRelativePathFrom (libraryFile ("Patches"))), 1u);
        EXPECT_EQ (after, before);
    }

    // Each bank of one name is an item of its own.
    open ("Save");
    auto& banks = findChild<juce::ComboBox> (window(), "bank combo");
    Names items;

    for (int i = 0; i < banks.getNumItems(); ++i)
        items.add (banks.getItemText (i));

    EXPECT_EQ (items, Names ("Bass", "Bass/Deep", "Deep", "Rough"));
    // The loaded preset is Low from Bass/Deep. Choosing the other Deep, which has no Low, saves a
    // new file there without a question.
    banks.setSelectedItemIndex (items.indexOf ("Deep"));
    click ("save");
    EXPECT_EQ (presets().getCurrentPreset().path, libraryFile ("Patches/Deep/Low.veld"));
    EXPECT_TRUE (libraryFile ("Patches/Deep/Low.veld").existsAsFile());
}
