/*
 * Drives the preset manager through a real instrument and preset files on disk, checking listing,
 * stepping, loading, host state, saving, renaming, starring and deleting. A typical test writes
 * its files first, then calls start(), which builds an instrument over that library, and looks at
 * the result through the fixture's accessors. A selection just marks a preset as pending;
 * rendering a block or running the message loop lets the load go ahead, so tests wait for it to
 * settle before reading names or parameters. Tests of saving and renaming read the files back,
 * because the entries they hold are copies that may have gone stale.
 */
#include "library/presets/PresetDocument.h"
#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/Sample.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using Names = juce::StringArray;

/** The default sound under a new identity, at a path below Patches. */
OMB_Preset writePreset (const juce::String& path, const juce::String& storedName = {})
{
    // A fresh uuid on each call keeps files apart even when they share a name. The stored name
    // normally follows the file name, but a caller can make the two differ: "Outer/Inner/a" with
    // "victim" gives a.veld whose document says "victim".
    const auto file = libraryFile ("Patches/" + path + ".veld");
    const auto document = omb::createDefaultPresetXml();
    auto* info = document->getChildByName ("info");
    info->setAttribute ("name", storedName.isEmpty() ? file.getFileNameWithoutExtension() : storedName);
    info->setAttribute ("uuid", juce::Uuid().toString());
    EXPECT_TRUE (omb::writeWrappedXml (file, *document));
    return OMB_Preset (file);
}

class PresetManager : public testing::Test
{
protected:
    OMB_PresetManager& start()
    {
        // Calling this again destroys the previous instrument and builds a new one over the files
        // as they now stand, which is how tests imitate a restart. References taken from the
        // earlier instrument are invalid from then on.
        instrument.emplace();
        return presets();
    }

    // Dereferences the optional, so start() must have run before this or any helper built on it.
    OMB_PresetManager& presets() { return instrument->processor.getPresetManager(); }
    OMB_LevelManagerInterface& engine() { return instrument->engine(); }
    OMB_Parameter& parameter (ParameterId id) { return instrument->parameter (id); }
    juce::String currentName() { return presets().getCurrentPreset().name; }

    Names listed()
    {
        Names names;

        for (const auto* entry : presets().getFilteredPresets())
            names.add (entry->name);

        return names;
    }

    /** Renders the block that takes a selection, and waits for its load. */
    void loadSelection()
    {
        // The assertion below returns from this helper alone when it fails. The calling test
        // carries on, and its next check then reports the preset that was current before.
        instrument->render (64);
        ASSERT_TRUE (runMessageLoopUntil ([this] { return isSettled(); }));
    }

    // Asks for both conditions, because a load that has left the pending stage may still have
    // processing suspended, and a test that went on then could read or render a half-finished
    // change.
    bool isSettled() { return ! presets().isLoadPending() && ! instrument->processor.isProcessingSuspended(); }

    void restore (const juce::String& children)
    {
        // The children must be well-formed XML: parseXML returns null for anything else, and the
        // result is dereferenced at once. Attributes may use single quotes, which keeps the
        // calling strings readable.
        instrument->setState (omb::wrapXml (
            *juce::parseXML ("<stateinformation><veldo_preset>" + children + "</veldo_preset></stateinformation>")));
    }

    std::optional<Instrument> instrument;
};
} // namespace

TEST_F (PresetManager, StartsWithTheFirstFileOrElseTheDefaultPreset)
{
    // With no files in the library the built-in default is current and has no place in the list,
    // hence the index of -1. Stepping through an empty list must not leave a load pending.
    EXPECT_EQ (start().getCurrentPreset().uuid, "cd0137eb3bb64743b3928d64f40fbee8");
    EXPECT_EQ (presets().getCurrentFilteredIndex(), -1);
    presets().selectAdjacentPreset (false);
    EXPECT_FALSE (presets().isLoadPending());

    // Bank A sorts before bank B, but the order goes by file name across banks, so "First" in B
    // comes ahead of "Second" in A.
    writePreset ("A/Second");
    const auto first = writePreset ("B/First");
    EXPECT_EQ (start().getCurrentBankName(), "B");
    EXPECT_EQ (currentName(), "First");

    // A damaged first file leads to the default sound; the start does not move on to "Second",
    // which is still intact.
    ASSERT_TRUE (first.path.replaceWithText ("damaged"));
    EXPECT_EQ (start().getCurrentPreset().name, "Default");
}

TEST_F (PresetManager, ListsThePresetsOfAnySelectedTagInFileNameOrder)
{
    writePreset ("Low/c");
    writePreset ("Low/a");
    const auto starred = writePreset ("High/b");
    writePreset ("High/d");
    ASSERT_TRUE (start().setPresetFavorite (starred, true));
    EXPECT_EQ (listed(), Names ("a", "b", "c", "d"));
    EXPECT_EQ (presets().getTagNames(), Names ("High", "Low", "Favorites"));

    // Selected tags add up rather than narrow the list. Favorites alone gives b; with Low it gives
    // a and c as well, while d has neither tag and stays out.
    presets().addSelectedTag ("Favorites");
    EXPECT_EQ (listed(), Names ("b"));
    presets().addSelectedTag ("Low");
    // The repeated tag must count once. Otherwise the single removal further down would leave Low
    // selected, and a and c would still be listed.
    presets().addSelectedTag ("Low");
    EXPECT_EQ (listed(), Names ("a", "b", "c"));

    // A preset that loses its star stays in view until the list is filtered again.
    ASSERT_TRUE (presets().setPresetFavorite (starred, false));
    EXPECT_EQ (listed(), Names ("a", "b", "c"));
    presets().removeSelectedTag ("Low");
    EXPECT_EQ (listed(), Names());
}

TEST_F (PresetManager, StepsRoundTheListInBothDirections)
{
    for (const auto* path : { "One/a", "Two/b", "Two/c" })
        writePreset (path);

    // Entry 0 is a, which start() has already loaded, so choosing it again asks for no load.
    start().selectFilteredPreset (0);
    EXPECT_FALSE (presets().isLoadPending());

    const auto step = [this] (bool previous)
    {
        presets().selectAdjacentPreset (previous);
        loadSelection();
        return currentName();
    };

    // From a, a step back wraps to the last entry, c, and another reaches b. Two steps forward
    // then pass c and wrap to a.
    EXPECT_EQ (step (true), "c");
    EXPECT_EQ (step (true), "b");
    EXPECT_EQ (step (false), "c");
    EXPECT_EQ (step (false), "a");

    // The list is now b and c, without the current a. A step back from outside the list lands on
    // its first entry, b, instead of wrapping to c.
    presets().addSelectedTag ("Two");
    EXPECT_EQ (step (true), "b");
}

TEST_F (PresetManager, LoadsTheChosenPresetWithoutAudioAndWhateverBecomesOfTheList)
{
    writePreset ("One/a");
    writePreset ("Two/b");
    const MessageLog messages (start(), Delivery::synchronous);

    // Index 1 is b, and the filter set next removes b from the list. The choice must therefore be
    // held independently of list positions. No block is rendered here, so the message loop alone
    // has to bring the load about.
    presets().selectFilteredPreset (1);
    presets().addSelectedTag ("One");

    ASSERT_TRUE (runMessageLoopUntil ([this] { return currentName() == "b" && isSettled(); }));
    EXPECT_EQ (messages.types(), (std::vector { MessageType::presetChangeBegan, MessageType::presetChangeEnded }));
}

TEST_F (PresetManager, ResumesWithTheOldValuesWhenTheChosenFileIsGoneOrDamaged)
{
    writePreset ("Bank/a");
    const auto gone = writePreset ("Bank/b"), damaged = writePreset ("Bank/c");
    ASSERT_EQ (start().getNumFilteredPresets(), 3);
    parameter (ParameterId::filterCutoff).setValue (0.25f);
    // The files change after the scan, so the list still offers both entries and the failure comes
    // at load time. The missing file leaves a as the current preset, while the damaged one gives a
    // sound named "Untitled"; the cutoff stays at 0.25 in both cases.
    ASSERT_TRUE (gone.path.deleteFile() && damaged.path.replaceWithText ("damaged"));

    for (const auto& [index, name] : { std::pair (1, "a"), std::pair (2, "Untitled") })
    {
        presets().selectFilteredPreset (index);
        loadSelection();
        EXPECT_EQ (currentName(), name);
        EXPECT_EQ (parameter (ParameterId::filterCutoff).getValue(), 0.25f);
    }

    EXPECT_EQ (damaged.path.loadFileAsString(), "damaged");
}

TEST_F (PresetManager, AChangeThatHasBegunIsFinishedForTheHostsStateOrOverruledByIt)
{
    installFactoryLibrary();
    const MessageLog messages (start(), Delivery::synchronous);

    {
        // The job cannot run while this is held.
        const juce::ScopedLock hold (presets().getChangeLock());
        presets().selectFilteredPreset (1);
        presets().startPendingLoad();
        ASSERT_FALSE (engine().isSampleLoaded());

        // The job is blocked by the lock, so asking for the state has to complete the change
        // itself. This thread can do so because a juce::CriticalSection may be entered again by
        // the thread that holds it.
        const auto state = presets().getStateXml();
        EXPECT_EQ (state->getChildByName ("info")->getStringAttribute ("name"), listed()[1]);
        EXPECT_NE (state->getChildByName ("sample"), nullptr);

        presets().selectFilteredPreset (0);
        presets().startPendingLoad();
        restore (R"(<info name="From the host" uuid="1"/>)");
    }

    // Gives any job left over from the second change time to run. If it still applied preset 0, it
    // would replace the state from the host.
    runMessageLoopFor (20);
    EXPECT_EQ (currentName(), "From the host");
    EXPECT_TRUE (isSettled());
    EXPECT_EQ (messages.count (MessageType::presetChangeBegan), 2);
    EXPECT_EQ (messages.count (MessageType::presetChangeEnded), 2);
}

TEST_F (PresetManager, TheAudioThreadNeverWaitsForAChangeAndLoadsTheSelectionOnceTheLockIsFree)
{
    writePreset ("Bank/a");
    writePreset ("Bank/b");
    const MessageLog messages (start(), Delivery::synchronous);

    // A high note, so that every window below holds whole cycles of it.
    instrument->noteOn (81);
    const auto level = measurePeak (instrument->render (4096).left);
    ASSERT_GT (level, 0.01);

    // Another thread holds the lock for 24 blocks, and a note follows the change.
    presets().selectFilteredPreset (1);
    StereoSignal whileHeld;

    {
        const juce::ScopedLock hold (presets().getChangeLock());
        // The render needs its own thread, since this one could enter the lock a second time and
        // would prove nothing. If the render waited for the lock, it and this join would block
        // each other.
        TestThread ([&] { whileHeld = instrument->render (24 * instrument->blockSize); }).join();
        EXPECT_TRUE (presets().isLoadPending());
    }

    auto output = whileHeld.left;
    const auto keep = [&output] (const StereoSignal& sound)
    { output.insert (output.end(), sound.left.begin(), sound.left.end()); };

    // This is the first block with the lock free, so it takes the selection and contains the fall
    // to silence. The load then completes on the message loop before the next note starts.
    keep (instrument->render (instrument->blockSize));
    ASSERT_TRUE (runMessageLoopUntil ([this] { return isSettled(); }));
    instrument->noteOn (81);
    keep (instrument->render (8 * instrument->blockSize));
    EXPECT_EQ (currentName(), "b");
    EXPECT_EQ (messages.count (MessageType::presetChangeBegan), 1);

    // The sound keeps its level while the lock is held, and then falls to silence once and rises once.
    constexpr int window = 32;
    double quietestWhileHeld = level;
    int falls = 0, rises = 0;
    bool loud = true;

    for (int start = 0; start + window <= static_cast<int> (output.size()); start += window)
    {
        const auto peak = measurePeak (slice (output, start, start + window));

        if (start + window <= static_cast<int> (whileHeld.left.size()))
            quietestWhileHeld = std::min (quietestWhileHeld, peak);

        // Two thresholds keep a peak that wavers around one value from being counted repeatedly.
        // With a level of 0.2, a fall needs a peak under 0.01 and a rise one above 0.1; anything
        // between leaves the state as it is.
        if (loud && peak < level * 0.05)
            loud = (++falls, false);
        else if (! loud && peak > level * 0.5)
            loud = (++rises, true);
    }

    EXPECT_GT (quietestWhileHeld, level * 0.9);
    EXPECT_EQ (falls, 1);
    EXPECT_EQ (rises, 1);
}

TEST_F (PresetManager, ChangesAgainAndAgainWhileOneThreadRendersAndAnotherSavesTheState)
{
    installFactoryLibrary();
    const MessageLog messages (start(), Delivery::synchronous);
    std::map<juce::String, juce::String> wholeStates;

    for (const auto* entry : presets().getFilteredPresets())
    {
        presets().loadPreset (*entry);
        // Records the complete state of each preset while nothing else runs. The host thread later
        // compares against these texts, so a state mixing values from two presets would match
        // neither.
        wholeStates[entry->uuid] = presets().getStateXml()->toString();
    }

    // Declared ahead of the threads that refer to it. The guard further down is declared after
    // them and so is destroyed first, setting this flag before the threads' own destructors run.
    std::atomic<bool> stop { false };
    TestThread audio (
        [this, &stop]
        {
            while (! stop)
            {
                instrument->noteOn (30);
                EXPECT_TRUE (isFinite (instrument->render (256).left));
                instrument->noteOff (30);
                juce::Thread::sleep (1);
            }
        });

    TestThread host (
        [&]
        {
            while (! stop)
            {
                const auto state = presets().getStateXml();
                EXPECT_TRUE (state->toString()
                             == wholeStates.at (state->getChildByName ("info")->getStringAttribute ("uuid")));
                juce::Thread::sleep (2);
            }
        });

    // A failed check below still lets them go.
    const juce::ScopeGuard stopThreads { [&stop] { stop = true; } };

    for (int round = 0; round < 30; ++round)
    {
        // The rescan and the new filter replace the list while the step just made may still be
        // loading. Every third round then loads entry round / 3 directly, 0 to 9 in turn, over
        // that unfinished step; the other rounds let it settle.
        presets().selectAdjacentPreset (false);
        presets().rescanPresets();
        presets().updateFilteredList();

        if (round % 3 == 0)
            presets().loadPreset (*presets().getFilteredPreset (round / 3));
        else
            ASSERT_TRUE (runMessageLoopUntil ([this] { return isSettled(); }));
    }

    stop = true;
    audio.join();
    host.join();
    // A change may still be open when the threads end, and its closing message must arrive before
    // the two counts can be equal.
    ASSERT_TRUE (runMessageLoopUntil ([this] { return isSettled(); }));
    EXPECT_EQ (messages.count (MessageType::presetChangeBegan), messages.count (MessageType::presetChangeEnded));
}

TEST_F (PresetManager, TheStateOfAnEditedPresetMakesASecondInstrumentRenderTheSameAudio)
{
    installFactoryLibrary();

    for (const auto* name : { "Boom Slide", "Dub Weight", "Growler" })
    {
        start().loadPreset (OMB_Preset (name, "Factory"));
        // The edit makes the sound differ from its file, so the second instrument can match only
        // by taking its values from the state.
        parameter (ParameterId::keyboardGlobalTune).setValue (0.6f);
        engine().resetModules();

        Instrument second;
        second.setState (instrument->getState());
        EXPECT_EQ (second.processor.getPresetManager().getCurrentFilteredIndex(), listed().indexOf (name));

        const auto expected = instrument->play (31, 0.2, 0.1), restored = second.play (31, 0.2, 0.1);
        // Two silent renders would also be identical, so the sound must first be shown to be
        // audible.
        EXPECT_GT (measureRms (expected.left), 0.05) << name;
        EXPECT_EQ (maxDifference (restored.left, expected.left) + maxDifference (restored.right, expected.right), 0.0)
            << name;
    }
}

TEST_F (PresetManager, ADocumentGetsWhatOlderPresetsLackButCannotSetWhatIsNotAPresets)
{
    using enum ParameterId;
    start();
    const auto element = [this] (ParameterId id, const char* value)
    { return "<parameter uniqueId='" + parameter (id).info.key + "' value='" + value + "'/>"; };

    const auto tempo = parameter (keyboardBpm).getValue();
    // Both values are set to be wrong on purpose. The document omits the stretch length, which
    // must not stay at 1. The old end of 0.1 lies below the new start of 0.5, and must not hold
    // that start back before the new end of 0.75 arrives.
    parameter (samplerStretchLength).setValue (1.0f);
    parameter (samplerEnd).setValue (0.1f);

    restore (element (keyboardBpm, "1") + element (adsr5Attack, "0.5") + element (dovixType, "0")
             + element (samplerStretchSplit, "0.75") + element (samplerStart, "0.5") + element (samplerEnd, "0.75")
             + element (filterCutoff, "7") + "<parameter uniqueId='unknown' value='1'/><parameter/><sample/>");

    // The tempo keeps its earlier value, and the attack and type end at 0 and 1 despite the 0.5
    // and 0 in the document. A cutoff of 7 is limited to 1. The unknown id and the parameter
    // without attributes are passed over.
    const omb::ParameterValue expected[] {
        { keyboardBpm, tempo },
        { adsr5Attack, 0.0f },
        { dovixType, 1.0f },
        { samplerStretchLength, 3.0f / 7.0f },
        { samplerStretchSplit, 0.75f },
        { samplerStart, 0.5f },
        { samplerEnd, 0.75f },
        { filterCutoff, 1.0f },
    };

    for (const auto& [id, value] : expected)
        EXPECT_EQ (parameter (id).getValue(), value) << parameter (id).info.key;

    EXPECT_FALSE (engine().isSampleLoaded());
    EXPECT_EQ (presets().getStateXml()->getNumChildElements(), 1 + 136);
}

TEST_F (PresetManager, ASampleElementsNoteReplacesTheStoredRootUnlessItIsMinusOne)
{
    installFactoryLibrary();
    start();
    const auto uuid = engine().getCurrentSample()->getInfo().uuid;
    // Read before the first restore, because each round below changes the root that the engine
    // reports.
    const auto stored = engine().getSampleRootNote();

    // A missing note counts as 1, not as "use the stored root"; that takes an explicit -1. A note
    // of 200 comes through without being limited.
    for (const auto& [attribute, root] :
         { std::pair ("note='40'", 40), { "", 1 }, { "note='-1'", stored }, { "note='200'", 200 } })
    {
        restore ("<sample uuid='" + uuid + "' " + attribute + "/>");
        EXPECT_EQ (engine().getSampleRootNote(), root) << attribute;
    }
}

TEST_F (PresetManager, SavesTheSoundUnderANewIdentityOnlyWhenTheFileCanBeWritten)
{
    // A bank name that climbs out with ".." is refused, while a leading tilde is an ordinary
    // character and must not be expanded to the home folder.
    ASSERT_TRUE (start().createBankFolder ("Bank/../..") == false && presets().createBankFolder ("~Bank"));
    // A third has no exact decimal form, so the equality check after the restart also shows that
    // writing and reading the value loses nothing.
    parameter (ParameterId::filterCutoff).setValue (1.0f / 3.0f);
    ASSERT_TRUE (presets().saveNewPreset ("Mine", "~Bank"));
    const auto saved = presets().getCurrentPreset();
    EXPECT_EQ (saved.path, libraryFile ("Patches/~Bank/Mine.veld"));
    EXPECT_EQ (presets().getCurrentFilteredIndex(), 0);

    // A plain file now occupies the name "Blocked", so no bank folder can exist there. The other
    // refused cases are a name containing a path, a bank that leaves Patches, and an empty name.
    ASSERT_TRUE (libraryFile ("Patches/Blocked").create());

    for (const auto& [name, bank] :
         { std::pair ("Other", "Blocked"), { "../Other", "~Bank" }, { "Other", ".." }, { "", "~Bank" } })
        EXPECT_FALSE (presets().saveNewPreset (name, bank)) << name << " in " << bank;

    EXPECT_EQ (presets().getCurrentPreset().uuid, saved.uuid);
    // Searches from one level above the library, so a preset written outside it by one of the
    // refused names would be found too.
    EXPECT_EQ (libraryFile ("..").findChildFiles (juce::File::findFiles, true, "*.veld").size(), 1);

    EXPECT_EQ (start().getCurrentPreset().uuid, saved.uuid);
    EXPECT_EQ (parameter (ParameterId::filterCutoff).getValue(), 1.0f / 3.0f);
}

TEST_F (PresetManager, ASaveIntoThePresetsOwnFileKeepsItsStarButTakesANewUuid)
{
    const auto early = writePreset ("Bank/early"), late = writePreset ("Bank/late");
    start();

    // Starred in the browser before it was loaded, or while it is.
    for (const auto& [entry, starredFirst] : { std::pair (early, true), std::pair (late, false) })
    {
        const auto star = [&] { EXPECT_TRUE (presets().setPresetFavorite (entry, true)); };

        if (starredFirst)
            star();

        // The entry was copied before any star was set, so its own favourite flag is out of date
        // in both cases. The save has to keep the star that the file carries.
        presets().loadPreset (entry);

        if (! starredFirst)
            star();

        ASSERT_TRUE (presets().saveNewPreset (entry.name, "Bank"));
        const OMB_Preset saved (entry.path);
        EXPECT_TRUE (saved.favourite) << entry.name;
        EXPECT_NE (saved.uuid, entry.uuid);
        EXPECT_EQ (presets().getCurrentPreset().uuid, saved.uuid);
    }

    // Under another name it is a new preset, which nobody has starred.
    ASSERT_TRUE (presets().saveNewPreset ("copy", "Bank"));
    EXPECT_FALSE (OMB_Preset (libraryFile ("Patches/Bank/copy.veld")).favourite);
}

TEST_F (PresetManager, ANewSoundOrADamagedFilesHasNoFileUntilItIsSavedAndNeverReplacesOneUnasked)
{
    const auto damaged = writePreset ("Bank/c");
    ASSERT_TRUE (damaged.path.replaceWithText ("damaged"));
    start().loadPreset (damaged);
    EXPECT_EQ (presets().getCurrentPreset().path, juce::File());
    // The sound is now called "Untitled", so it is saved beside c.veld and the damaged file keeps
    // its contents.
    ASSERT_TRUE (presets().saveNewPreset (currentName(), "Bank"));
    EXPECT_EQ (damaged.path.loadFileAsString(), "damaged");
    EXPECT_TRUE (libraryFile ("Patches/Bank/Untitled.veld").existsAsFile());

    const auto mySubs = libraryFile ("Patches/My Subs"), first = mySubs.getChildFile ("Default.veld");
    presets().loadDefaultPreset();
    EXPECT_EQ (presets().getCurrentPreset().path, juce::File());
    ASSERT_TRUE (presets().saveNewPreset (currentName(), OMB_Preset::defaultBank));
    const auto firstSound = OMB_Preset (first).uuid;

    presets().loadDefaultPreset();
    parameter (ParameterId::oscillatorWaveType).setValue (1.0f);
    // The second default sound has the same name as the first but no file of its own, so the save
    // is refused until the caller agrees to replace. The uuid and file count show that the refusal
    // changed nothing.
    EXPECT_FALSE (presets().saveNewPreset (currentName(), OMB_Preset::defaultBank));
    const auto inTheWay = presets().findPresetInTheWay (currentName(), mySubs);
    ASSERT_TRUE (inTheWay.has_value());
    EXPECT_EQ (inTheWay->uuid, firstSound);
    EXPECT_EQ (mySubs.getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (OMB_Preset (first).uuid, firstSound);

    ASSERT_TRUE (presets().saveNewPreset (currentName(), mySubs, OMB_PresetManager::Replacing::agreed));
    EXPECT_EQ (OMB_Preset (first).uuid, presets().getCurrentPreset().uuid);
    EXPECT_EQ (mySubs.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetManager, AStateFromTheLibraryGoesOnBelongingToItsFileAndNoOtherIsReplacedUnasked)
{
    // Sorts ahead of both "case" files, so the restart below begins with this preset and the match
    // can come only from the restored state.
    writePreset ("Other/a");
    // Two files share a name in different banks, so the name cannot tell which one a restored
    // sound belongs to; their uuids can.
    const auto loaded = writePreset ("Bank/case"), users = writePreset ("My Subs/case");
    ASSERT_TRUE (start().setPresetFavorite (loaded, true));
    presets().loadPreset (loaded);
    parameter (ParameterId::filterCutoff).setValue (0.25f);
    const auto state = instrument->getState();

    // As when the application starts again, or a host opens its project.
    start();
    ASSERT_NE (presets().getCurrentPreset().path, loaded.path);
    instrument->setState (state);
    const auto restored = presets().getCurrentPresetWithItsFile();
    EXPECT_EQ (restored.path, loaded.path);
    EXPECT_EQ (restored.bank, "Bank");
    EXPECT_TRUE (restored.favourite);

    ASSERT_TRUE (presets().saveNewPreset ("case", restored.bank));
    EXPECT_EQ (OMB_Preset (users.path).uuid, users.uuid);
    EXPECT_EQ (OMB_Preset (loaded.path).uuid, presets().getCurrentPreset().uuid);
    EXPECT_TRUE (OMB_Preset (loaded.path).favourite);

    EXPECT_FALSE (presets().saveNewPreset ("case", users.bank));
    EXPECT_EQ (OMB_Preset (users.path).uuid, users.uuid);

    // A sound that no file holds has none of its own.
    restore (R"(<info name="case" uuid="elsewhere"/>)");
    // The name matches two files, but the uuid matches none, so the sound gets no path and falls
    // back to the default bank. That bank already holds a "case", hence the refused save.
    EXPECT_EQ (presets().getCurrentPresetWithItsFile().path, juce::File());
    EXPECT_EQ (presets().getCurrentBankName(), OMB_Preset::defaultBank);
    EXPECT_FALSE (presets().saveNewPreset ("case", OMB_Preset::defaultBank));
    EXPECT_EQ (OMB_Preset (users.path).uuid, users.uuid);
}

TEST_F (PresetManager, RenamesAndStarsTheEntrysOwnFileWhateverNameItStores)
{
    // The stored name and innermost folder of this entry spell out the path of the other file,
    // Inner/victim. Code that rebuilt the path from bank and name would star or rename the wrong
    // preset.
    const auto entry = writePreset ("Outer/Inner/a", "victim");
    const auto victim = writePreset ("Inner/victim");
    writePreset ("Outer/Inner/taken");

    EXPECT_TRUE (start().setPresetFavorite (entry, true));

    for (const auto* name : { "taken", "../b", "" })
        EXPECT_FALSE (presets().renamePreset (entry, name)) << name;

    EXPECT_EQ (OMB_Preset (entry.path).name, "victim");
    ASSERT_TRUE (presets().renamePreset (entry, "z"));
    EXPECT_EQ (listed(), Names ("taken", "victim", "z"));
    // The entry was current from the start, as a.veld sorted first. The rename moves it behind
    // "taken" and "victim", and both the index and the current name have to follow.
    EXPECT_EQ (presets().getCurrentFilteredIndex(), 2);
    EXPECT_EQ (currentName(), "z");
    EXPECT_TRUE (OMB_Preset (entry.path.getSiblingFile ("z.veld")).favourite);
    EXPECT_FALSE (OMB_Preset (victim.path).favourite);

    // Saved under its new name, it writes its renamed file and makes no new one under the old.
    ASSERT_TRUE (presets().saveNewPreset ("z", "Inner"));
    // The bank name "Inner" alone would lead to Patches/Inner. The save reaches Outer/Inner
    // because the sound belongs to that file.
    EXPECT_EQ (presets().getCurrentPreset().path, entry.path.getSiblingFile ("z.veld"));
    EXPECT_FALSE (entry.path.exists());
    EXPECT_TRUE (OMB_Preset (entry.path.getSiblingFile ("z.veld")).favourite);
}

TEST_F (PresetManager, LeavesAloneAFileThatHasBecomeAnotherPresets)
{
    const auto clicked = writePreset ("Bank/a");
    // Saves over the same path under a new uuid, so the clicked entry still points to an existing
    // file but no longer to the preset it was read from. Rename, star and delete must each notice
    // this and refuse.
    ASSERT_TRUE (start().saveNewPreset ("a", "Bank"));

    EXPECT_FALSE (presets().renamePreset (clicked, "b"));
    EXPECT_FALSE (presets().setPresetFavorite (clicked, true));
    EXPECT_FALSE (presets().deletePreset (clicked));
    EXPECT_EQ (listed(), Names ("a"));
}

TEST_F (PresetManager, DeletingTheCurrentPresetLoadsTheFirstThatIsLeft)
{
    const auto a = writePreset ("Bank/a"), b = writePreset ("Bank/b"), c = writePreset ("Bank/c");
    start().loadPreset (c);

    // Removing a leaves the current c alone. Removing c loads b, the first one left, and removing
    // b empties the list, which brings back the default sound.
    for (const auto& [entry, next] : { std::pair (a, "c"), { c, "b" }, { b, "Default" } })
    {
        EXPECT_TRUE (presets().deletePreset (entry));
        EXPECT_FALSE (listed().contains (entry.name));
        EXPECT_EQ (currentName(), next);
    }
}
