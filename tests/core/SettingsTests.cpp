#include "core/settings/ModelManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Instrument.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
void writeSettingsFile (const juce::String& text)
{
    ASSERT_TRUE (OMB_ModelManager::getSettingsFile().replaceWithText (text));
}

juce::String readSettingsFile (const juce::String& key)
{
    const auto file = juce::parseXMLIfTagMatches (OMB_ModelManager::getSettingsFile(), "settings");
    const auto* value = file != nullptr ? file->getChildByAttribute ("name", key) : nullptr;
    return value != nullptr ? value->getStringAttribute ("val") : "absent";
}

/** An instance in another process turns the help tips off and writes forty numbered options. */
const ChildTaskRegistration otherInstance ("change settings",
                                           [] (const juce::StringArray&)
                                           {
                                               VeldoAudioProcessor processor;
                                               auto& settings = processor.getModelManager();
                                               settings.setAndSave (Setting::helpTips, false);

                                               for (int i = 0; i < 40; ++i)
                                                   settings.setAndSave ("other_" + juce::String (i), i);

                                               return 0;
                                           });
} // namespace

TEST (Settings, FirstRunLeavesTheDefaultsAndItsMark)
{
    Instrument instrument;

    const auto file = juce::parseXMLIfTagMatches (libraryFile ("settings.xml"), "settings");
    ASSERT_NE (file, nullptr);
    EXPECT_EQ (file->getNumChildElements(), 20);
    EXPECT_EQ (file->getChildByAttribute ("name", "fl_mode_auto_checked")->getStringAttribute ("val"), "1");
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

        EXPECT_EQ (settings.getInteger (Setting::spectrum), 2);
        EXPECT_TRUE (settings.isOn (Setting::dovixWrap));
        EXPECT_TRUE (settings.isOn (Setting::resetEnvelopeToZero));
        EXPECT_FALSE (settings.savedSettings.containsKey (Setting::helpTips));
    }
}

TEST (Settings, SavedOptionsReachTheNextInstanceAndRunTimeValuesDoNot)
{
    {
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
    EXPECT_EQ (second.parameter (ParameterId::keyboardBend).getValue(), 0.25f);
    EXPECT_EQ (second.parameter (ParameterId::keyboardRetriggerMode).getRealValue(), 1.0f);
    EXPECT_EQ (second.parameter (ParameterId::oscillatorPhaseResetOn).getValue(), 1.0f);
    EXPECT_TRUE (second.engine().isVelocityEnabled());
    EXPECT_TRUE (second.engine().isFruityLoopsMode());
    EXPECT_FALSE (second.processor.isSpectrumEnabled());
    EXPECT_EQ (second.processor.getSynthAnalyser(), nullptr);
}

TEST (Settings, TwoInstancesKeepEachOthersChangesThroughEverySaveAndClose)
{
    for (const size_t firstToClose : { 0u, 1u })
    {
        SCOPED_TRACE (firstToClose);
        const TemporaryLibrary library;
        std::array instances { std::make_unique<Instrument>(), std::make_unique<Instrument>() };
        auto& first = instances[0]->processor.getModelManager();
        auto& second = instances[1]->processor.getModelManager();

        first.setAndSave (Setting::helpTips, false);
        second.setAndSave (Setting::pitchBendRange, 0.25);
        EXPECT_FALSE (second.isOn (Setting::helpTips));
        EXPECT_EQ (first.getNumber (Setting::pitchBendRange), 0.25);

        // Changed here without a save: the next save or close writes it.
        first.savedSettings.setValue (Setting::zoomFactor, 1.5);
        second.setAndSave (Setting::dovix2, true);
        EXPECT_EQ (readSettingsFile (Setting::zoomFactor), "1.0");

        instances[firstToClose].reset();
        instances[1 - firstToClose].reset();

        for (const auto& [key, value] :
             { std::pair (Setting::helpTips, "0"), std::pair (Setting::pitchBendRange, "0.25"),
               std::pair (Setting::zoomFactor, "1.5"), std::pair (Setting::dovix2, "1") })
            EXPECT_EQ (readSettingsFile (key), juce::String (value)) << key;
    }
}

TEST (Settings, InstancesInTwoProcessesKeepEachOthersChangesWhileBothWriteAtOnce)
{
    auto instance = std::make_unique<Instrument>();
    auto& settings = instance->processor.getModelManager();
    const auto other = startChildTask ("change settings");
    ASSERT_NE (other, nullptr);

    // Once the other has begun to write, both write forty options at once.
    while (other->isRunning() && readSettingsFile (Setting::helpTips) != "0")
        juce::Thread::sleep (1);

    constexpr int written = 40;

    for (int i = 0; i < written; ++i)
        settings.setAndSave ("mine_" + juce::String (i), i);

    ASSERT_TRUE (finishedWell (*other));

    EXPECT_FALSE (settings.isOn (Setting::helpTips));
    settings.setAndSave (Setting::pitchBendRange, 0.5);
    instance.reset();

    const auto file = juce::parseXMLIfTagMatches (OMB_ModelManager::getSettingsFile(), "settings");
    ASSERT_NE (file, nullptr);
    const auto count = [&file] (const juce::String& prefix)
    {
        int found = 0;

        while (file->getChildByAttribute ("name", prefix + juce::String (found)) != nullptr)
            ++found;

        return found;
    };

    // Counted up to the first that is missing, so a gap leaves more options in the file than were counted.
    EXPECT_EQ (count ("mine_"), written);
    EXPECT_EQ (count ("other_"), 40);
    EXPECT_EQ (file->getNumChildElements(), 20 + written + 40);
    EXPECT_EQ (readSettingsFile (Setting::helpTips), "0");
    EXPECT_EQ (readSettingsFile (Setting::pitchBendRange), "0.5");
}
