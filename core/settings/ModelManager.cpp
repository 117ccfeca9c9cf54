#include "core/settings/ModelManager.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/ProcessorInterface.h"
#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/folders/UntrustedXml.h"

namespace
{
struct Default
{
    const char* key;
    const char* value;
};

constexpr auto defaultSpectrum = "2";

constexpr Default newStore[] {
    { Setting::helpTips, "1" },
    { Setting::zoomFactor, "1.0" },
    { Setting::resetPhase, "0" },
    { Setting::legacySampleRate, "0" },
    { Setting::spectrum, defaultSpectrum },
    { Setting::dovixMode, "0" },
    { Setting::applyBlueEnvelopeToSampler, "1" },
    { Setting::peakMetering, "0" },
    { Setting::bypassBlueEnvelopeForSampler, "0" },
    { Setting::crossfadeToSampleStart, "1" },
    { Setting::resetEnvelopeToZero, "0" },
    { Setting::dovixWrap, "1" },
    { Setting::pitchBendRange, "1.0" },
    { Setting::dovix2, "0" },
    { Setting::dovix2LockToSynth, "1" },
    { Setting::dovix2OptimisePhase, "1" },
    { Setting::dovix2AboveC3, "0" },
    { Setting::samplePreview, "1" },
    { Setting::dovixGlide, "0" },
};

// What an older file gets for the keys that it lacks. Its envelopes keep restarting from zero, as they did then.
constexpr Default missingFromFile[] {
    { Setting::dovixMode, "0" },           { Setting::bypassBlueEnvelopeForSampler, "0" },
    { Setting::peakMetering, "0" },        { Setting::crossfadeToSampleStart, "1" },
    { Setting::resetEnvelopeToZero, "1" }, { Setting::dovixWrap, "1" },
    { Setting::pitchBendRange, "1.0" },    { Setting::dovixGlide, "0" },
    { Setting::samplePreview, "1" },       { Setting::dovix2, "0" },
    { Setting::dovix2OptimisePhase, "1" }, { Setting::dovix2LockToSynth, "1" },
    { Setting::dovix2AboveC3, "0" },
};
} // namespace

OMB_ModelManager::OMB_ModelManager (OMB_ProcessorInterface& owner) : PropertySet (true), processor (owner)
{
    setValue (RunTimeSetting::soundTab, "synth");
    setValue (RunTimeSetting::envelopeTab, "filter");

    if (getSettingsFile().exists())
        restoreFromFile();
    else
        fillNewStore();
}

OMB_ModelManager::~OMB_ModelManager()
{
    saveSettings();
}

juce::File OMB_ModelManager::getSettingsFile()
{
    return OMB_FileManager::getInstance()->getRootFolder().getChildFile ("settings.xml");
}

void OMB_ModelManager::fillNewStore()
{
    for (const auto& [key, value] : newStore)
        savedSettings.setValue (key, value);
}

void OMB_ModelManager::restoreFromFile()
{
    // A file that is damaged, or nested deeply enough to exhaust the parser, is no file.
    if (const auto document = omb::parseUntrustedXml (getSettingsFile().loadFileAsString().toStdString()))
        savedSettings.restoreFromXml (*document);

    if (getInteger (Setting::spectrum) == 0)
        savedSettings.setValue (Setting::spectrum, defaultSpectrum);

    constexpr auto absent = "n/a";

    for (const auto& [key, value] : missingFromFile)
        if (savedSettings.getValue (key, absent) == absent)
            savedSettings.setValue (key, value);
}

void OMB_ModelManager::setAndSave (juce::StringRef key, const juce::var& value)
{
    savedSettings.setValue (key, value);
    saveSettings();
}

void OMB_ModelManager::saveSettings() const
{
    std::ignore = omb::replaceFile (getSettingsFile(), *savedSettings.createXml ("settings"));
}

void OMB_ModelManager::applySettingsToParameters()
{
    auto& parameters = processor.getParameterManager();
    const auto setSwitch = [&] (ParameterId id, const char* key)
    { parameters.setParameterValue (id, isOn (key) ? 1.0f : 0.0f); };

    for (const auto id : { ParameterId::dovixPhaseResetOn, ParameterId::oscillatorPhaseResetOn })
        parameters.getParameter (id).setValue (static_cast<float> (getInteger (Setting::resetPhase)));

    processor.getLevelManager().setBypassBlueEnvelopeSampler (isOn (Setting::bypassBlueEnvelopeForSampler));

    setSwitch (ParameterId::samplerRetriggerCrossfade, Setting::crossfadeToSampleStart);
    setSwitch (ParameterId::adsr2ZeroReset, Setting::resetEnvelopeToZero);
    setSwitch (ParameterId::dovixType, Setting::dovixWrap);
    parameters.setParameterValue (ParameterId::keyboardBend, static_cast<float> (getNumber (Setting::pitchBendRange)));
}
