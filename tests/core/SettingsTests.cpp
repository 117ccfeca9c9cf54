/*
 * Runs plug-in instances against the settings file on disk and checks what they read at the start,
 * hold in memory and write on a save or a close. An instance does not notice changes that others
 * make while it lives, so its saves must add its own changes to the file without putting back old
 * values. A lock file keeps the saves of several instances apart. The helper functions parse the
 * file anew on each call and so show what is on disk, whatever an instance has in memory.
 */
#include "core/settings/ModelManager.h"
#include "library/folders/FileLock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace
{
// Returns void because ASSERT_TRUE can only be used in such a function. A failed write fails the
// test but does not stop the caller.
void writeSettingsFile (const juce::String& text)
{
    ASSERT_TRUE (OMB_ModelManager::getSettingsFile().replaceWithText (text));
}

// Gives "absent" if the file does not parse, has another root tag or lacks the key, so a failed
// comparison shows a readable value.
juce::String readSettingsFile (const juce::String& key)
{
    const auto file = juce::parseXMLIfTagMatches (OMB_ModelManager::getSettingsFile(), "settings");
    const auto* value = file != nullptr ? file->getChildByAttribute ("name", key) : nullptr;
    return value != nullptr ? value->getStringAttribute ("val") : "absent";
}

/** How many of the options named prefix0, prefix1 ... prefix(count - 1) the file holds. */
int countInFile (const juce::String& prefix, int count)
{
    const auto file = juce::parseXMLIfTagMatches (OMB_ModelManager::getSettingsFile(), "settings");
    int found = 0;

    // A file that cannot be parsed ends the loop at once and counts as 0.
    for (int i = 0; file != nullptr && i < count; ++i)
        found += file->getChildByAttribute ("name", prefix + juce::String (i)) != nullptr ? 1 : 0;

    return found;
}

/** An instance in another host writes numbered options back to back: the prefix and the count are its arguments. */
const ChildTaskRegistration otherInstance ("write settings",
                                           [] (const juce::StringArray& arguments)
                                           {
                                               VeldoAudioProcessor processor;
                                               auto& settings = processor.getModelManager();

                                               // Each option gets a save of its own, which gives
                                               // the other processes that many chances to save in
                                               // between.
                                               for (int i = 0; i < arguments[1].getIntValue(); ++i)
                                                   settings.setAndSave (arguments[0] + juce::String (i), i);

                                               return 0;
                                           });
} // namespace

TEST (Settings, FirstRunLeavesTheDefaultsAndItsMark)
{
    Instrument instrument;

    const auto file = juce::parseXMLIfTagMatches (libraryFile ("settings.xml"), "settings");
    ASSERT_NE (file, nullptr);
    // The count includes the mark checked next. A new default option changes it.
    EXPECT_EQ (file->getNumChildElements(), 20);
    EXPECT_EQ (file->getChildByAttribute ("name", "fl_mode_auto_checked")->getStringAttribute ("val"), "1");
    // Off after a first run, whereas an existing file that lacks the option has it turned on, as
    // the next test expects.
    EXPECT_FALSE (instrument.processor.getModelManager().isOn (Setting::resetEnvelopeToZero));
    EXPECT_TRUE (instrument.processor.isSpectrumEnabled());
}

TEST (Settings, AnOldOrDamagedFileIsCompleted)
{
    // The last is nested deeply enough to exhaust a parser that calls itself for each level.
    const juce::String damaged[] { "not xml",
                                   R"(<settings><VALUE name="spectrum_setting" val="abc"/>
                                                <VALUE name="dovix_wrap_on" val="n/a"/></settings>)",
                                   "<settings>" + juce::String::repeatedString ("<a>", 200000) };

    for (const auto& text : damaged)
    {
        writeSettingsFile (text);
        Instrument instrument;
        const auto& settings = instrument.processor.getModelManager();

        // A value that is no number counts as missing: JUCE would convert "abc" to 0, but the
        // default of 2 has to appear.
        EXPECT_EQ (settings.getInteger (Setting::spectrum), 2);
        EXPECT_TRUE (settings.isOn (Setting::dovixWrap));
        EXPECT_TRUE (settings.isOn (Setting::resetEnvelopeToZero));
        // Completing a file does not add everything: helpTips stays out of the saved options.
        EXPECT_FALSE (settings.savedSettings.containsKey (Setting::helpTips));
    }
}

TEST (Settings, SavedOptionsReachTheNextInstanceAndRunTimeValuesDoNot)
{
    {
        // Closed at the end of this block, before the second instance exists, so the file is the
        // only way for values to pass between them.
        Instrument first;
        auto& settings = first.processor.getModelManager();
        settings.setValue (RunTimeSetting::soundTab, "dovix");
        settings.setAndSave (Setting::pitchBendRange, 0.25);
        settings.setAndSave (Setting::spectrum, static_cast<int> (SpectrumResolution::off));
        settings.setAndSave (Setting::retriggerMode, 1);

        for (const auto* key : { Setting::resetPhase, Setting::velocity, Setting::fruityLoopsMode })
            settings.setAndSave (key, true);
    }

    Instrument second;
    EXPECT_EQ (second.processor.getModelManager().getValue (RunTimeSetting::soundTab), "synth");
    // The bend range is saved as a normalised value and the retrigger mode as a real one, hence
    // the different getters.
    EXPECT_EQ (second.parameter (ParameterId::keyboardBend).getValue(), 0.25f);
    EXPECT_EQ (second.parameter (ParameterId::keyboardRetriggerMode).getRealValue(), 1.0f);
    EXPECT_EQ (second.parameter (ParameterId::oscillatorPhaseResetOn).getValue(), 1.0f);
    EXPECT_TRUE (second.engine().isVelocityEnabled());
    EXPECT_TRUE (second.engine().isFruityLoopsMode());
    EXPECT_FALSE (second.processor.isSpectrumEnabled());
    // With the spectrum off there is no analyser at all, so users of this pointer have to expect
    // null.
    EXPECT_EQ (second.processor.getSynthAnalyser(), nullptr);
}

TEST (Settings, TwoInstancesKeepTheirOwnOptionsAndEachOthersChangesThroughEverySaveAndClose)
{
    // Both orders of closing are tried because a close writes too: whichever instance goes last
    // must not bring back the values it read at the start.
    for (const size_t firstToClose : { 0u, 1u })
    {
        SCOPED_TRACE (firstToClose);
        // A fresh library for each round; otherwise the second would begin with the options saved
        // by the first.
        const TemporaryLibrary library;
        std::array instances { std::make_unique<Instrument>(), std::make_unique<Instrument>() };
        auto& first = instances[0]->processor.getModelManager();
        auto& second = instances[1]->processor.getModelManager();

        first.setAndSave (Setting::helpTips, false);
        second.setAndSave (Setting::pitchBendRange, 0.25);
        // Both changes are on disk by now, yet each instance still works with the value it read
        // itself.
        EXPECT_TRUE (second.isOn (Setting::helpTips));
        EXPECT_EQ (first.getNumber (Setting::pitchBendRange), 1.0);

        // Changed here without a save: the next save or close writes it.
        first.savedSettings.setValue (Setting::zoomFactor, 1.5);
        second.setAndSave (Setting::dovix2, true);
        // The save by the second instance cannot know of the 1.5, which so far exists only in the
        // first one's memory.
        EXPECT_EQ (readSettingsFile (Setting::zoomFactor), "1.0");

        // In the first round the first instance writes zoomFactor 1.5 here. The second then closes
        // with 1.0 in memory and has to leave the 1.5 alone.
        instances[firstToClose].reset();
        instances[1 - firstToClose].reset();

        for (const auto& [key, value] :
             { std::pair (Setting::helpTips, "0"), std::pair (Setting::pitchBendRange, "0.25"),
               std::pair (Setting::zoomFactor, "1.5"), std::pair (Setting::dovix2, "1") })
            EXPECT_EQ (readSettingsFile (key), juce::String (value)) << key;
    }
}

TEST (Settings, InstancesInThreeProcessesSavingBackToBackLoseNoChange)
{
    constexpr int each = 200;
    std::vector<std::unique_ptr<juce::ChildProcess>> others;

    for (const auto* prefix : { "first_", "second_" })
    {
        // The children are started before this process begins its own saves, so that all three
        // overlap.
        others.push_back (startChildTask ("write settings", { prefix, juce::String (each) }));
        ASSERT_NE (others.back(), nullptr);
    }

    {
        // Limited to this block so that its closing save is done before the options are counted.
        Instrument instance;

        for (int i = 0; i < each; ++i)
            instance.processor.getModelManager().setAndSave ("mine_" + juce::String (i), i);
    }

    // The count is only final once both children have ended. Each prefix must then show all 200
    // options, 600 in the file.
    for (const auto& other : others)
        ASSERT_TRUE (finishedWell (*other));

    for (const auto* prefix : { "mine_", "first_", "second_" })
        EXPECT_EQ (countInFile (prefix, each), each) << prefix;
}

TEST (Settings, ASaveWaitsForTheLockWhoeverHoldsItAndIsWrittenOnceItIsFree)
{
    // On the heap, so that the test can choose the moment of closing with reset().
    auto instance = std::make_unique<Instrument>();
    auto& settings = instance->processor.getModelManager();

    // Held as any other instance holds it while it saves: one in another process, or one of another plug-in format
    // in this process. On Windows that one may spell the path differently.
    auto lockPath = OMB_ModelManager::getLockFile().getFullPathName();
#if JUCE_WINDOWS
    lockPath = lockPath.toUpperCase();
#endif
    auto other = std::make_unique<FileLock> (juce::File (lockPath));
    ASSERT_EQ (other->tryEnter (0), FileLock::Outcome::held);

    // This thread holds the lock itself and frees it only further down, so both calls have to
    // return without having saved.
    settings.setAndSave (Setting::helpTips, false);
    settings.setAndSave (Setting::pitchBendRange, 0.5);
    // Gives the postponed save time to run; the file must still hold the old value, as the lock
    // has not been freed.
    runMessageLoopFor (200);
    EXPECT_EQ (readSettingsFile (Setting::helpTips), "1");

    other->exit();
    // Waits for the later of the two changes. The check after it shows that the earlier one was
    // not dropped.
    EXPECT_TRUE (runMessageLoopUntil ([] { return readSettingsFile (Setting::pitchBendRange) == "0.5"; }, 10000));
    EXPECT_EQ (readSettingsFile (Setting::helpTips), "0");

    // Closing while another holds the lock: the last save waits for it.
    ASSERT_EQ (other->tryEnter (0), FileLock::Outcome::held);
    settings.setAndSave (Setting::dovix2, true);
    juce::String beforeRelease;
    // Closing blocks this thread until the save is done, so the lock has to be freed from another
    // one. It reads the file just before that, and destroying the FileLock lets go of the lock.
    TestThread releaser (
        [&]
        {
            juce::Thread::sleep (300);
            beforeRelease = readSettingsFile (Setting::dovix2);
            other.reset();
        });

    // Must come before the join, so that the close runs into the held lock. The text read by the
    // thread is examined only after the join, when nothing else touches it.
    instance.reset();
    releaser.join();
    EXPECT_EQ (beforeRelease, "0");
    EXPECT_EQ (readSettingsFile (Setting::dovix2), "1");
}

TEST (Settings, AnInstanceThatChangedNothingLeavesTheFileAsItIs)
{
    {
        // Leaves a complete file behind, so the instance under test has no missing defaults to
        // write.
        const Instrument first;
    }

    // Another instance's change, made after this one had read the file.
    const auto file = OMB_ModelManager::getSettingsFile();
    // In whole seconds, which every file system keeps.
    const juce::Time yearAgo ((juce::Time::currentTimeMillis() / 1000 - 365 * 24 * 3600) * 1000);
    auto instance = std::make_unique<Instrument>();
    // Relies on the exact spelling of the entry in the file: replace leaves the text as it is if
    // it finds no match.
    const auto others =
        file.loadFileAsString().replace (R"("pitch_bend_range" val="1.0")", R"("pitch_bend_range" val="0.5")");
    writeSettingsFile (others);
    // Set after the write, which would renew the time. The old date reveals even a rewrite with
    // identical content.
    ASSERT_TRUE (file.setLastModificationTime (yearAgo));

    // As the editor does when it opens.
    instance->processor.getModelManager().setAndSave (Setting::helpTips, true);
    instance.reset();
    EXPECT_EQ (file.getLastModificationTime(), yearAgo);
    EXPECT_EQ (file.loadFileAsString(), others);
}

#if ! JUCE_WINDOWS
TEST (Settings, AChangeIsSavedWhereNoLockCanBeHad)
{
    const TemporaryFolder elsewhere;

    // A lock file that cannot be made, and one that may only be read (as another user's is).
    const auto dangling = [&]
    {
        // The folder "missing" does not exist, so creating a file through this link fails.
        return symlink ((elsewhere / "missing/lock").getFullPathName().toRawUTF8(),
                        OMB_ModelManager::getLockFile().getFullPathName().toRawUTF8());
    };
    const auto readOnly = [&]
    {
        EXPECT_TRUE (OMB_ModelManager::getLockFile().replaceWithText (""));
        // Mode 0444 lets everyone read the file and nobody write to it. Like symlink, chmod
        // returns 0 on success, so one check serves both cases.
        return chmod (OMB_ModelManager::getLockFile().getFullPathName().toRawUTF8(), 0444);
    };

    // The two lambdas have different types; std::function gives them a common one for the list.
    for (const auto& makeLockFile : { std::function<int()> (dangling), std::function<int()> (readOnly) })
    {
        {
            const Instrument first;
        }

        ASSERT_TRUE (OMB_ModelManager::getLockFile().deleteFile());
        ASSERT_EQ (makeLockFile(), 0);

        {
            Instrument instrument;
            instrument.processor.getModelManager().setAndSave (Setting::pitchBendRange, 0.25);
            // Read straight after the call, with no message loop run: where the lock cannot be
            // had, the save must not be put off.
            EXPECT_EQ (readSettingsFile (Setting::pitchBendRange), "0.25");
            // Changed in memory only, so it is the close that has to write it, again without a
            // lock.
            instrument.processor.getModelManager().savedSettings.setValue (Setting::dovix2, true);
        }

        EXPECT_EQ (readSettingsFile (Setting::dovix2), "1");
        ASSERT_TRUE (OMB_ModelManager::getLockFile().deleteFile());
        // Both files go, so the next round starts as a first run.
        ASSERT_TRUE (OMB_ModelManager::getSettingsFile().deleteFile());
    }
}

TEST (Settings, ALinkedFileStaysALinkToTheFileThatHoldsTheOptions)
{
    const TemporaryFolder elsewhere;
    const auto shared = elsewhere / "settings.xml";
    // Holds a single option, so the instance has to fill in the rest through the link.
    ASSERT_TRUE (shared.replaceWithText (R"(<settings><VALUE name="dovix2_enabled" val="1"/></settings>)"));
    ASSERT_EQ (symlink (shared.getFullPathName().toRawUTF8(),
                        OMB_ModelManager::getSettingsFile().getFullPathName().toRawUTF8()),
               0);

    {
        Instrument instrument;
        EXPECT_TRUE (instrument.processor.getModelManager().isOn (Setting::dovix2));
        instrument.processor.getModelManager().setAndSave (Setting::pitchBendRange, 0.25);
    }

    // Moving a new file over this path would have turned the link into a plain file and cut it off
    // from the shared one.
    EXPECT_TRUE (OMB_ModelManager::getSettingsFile().isSymbolicLink());
    EXPECT_EQ (readSettingsFile (Setting::pitchBendRange), "0.25");
    // This option came from the shared file alone, so it shows that the save kept what was there.
    EXPECT_EQ (readSettingsFile (Setting::dovix2), "1");
}
#endif
