#include "core/settings/ModelManager.h"
#include "tests/support/Instrument.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
void writeSettingsFile (const juce::String& text)
{
    ASSERT_TRUE (OMB_ModelManager::getSettingsFile().replaceWithText (text));
}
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
