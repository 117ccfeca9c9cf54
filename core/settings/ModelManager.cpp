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

/** Completes what a file holds, or gives a new store's options when there is no file. */
void complete (juce::PropertySet& settings, bool fileExists)
{
    if (! fileExists)
    {
        for (const auto& [key, value] : newStore)
            settings.setValue (key, value);

        return;
    }

    if (settings.getIntValue (Setting::spectrum) == 0)
        settings.setValue (Setting::spectrum, defaultSpectrum);

    constexpr auto absent = "n/a";

    for (const auto& [key, value] : missingFromFile)
        if (settings.getValue (key, absent) == absent)
            settings.setValue (key, value);
}

// Every store of this process that writes the file counts here, so that the others read it again: two writes can
// leave the file with the same size and time.
std::atomic<int> writesInThisProcess { 0 };

/** Keeps the stores of this process apart while they read, merge and write, and guards what each remembers of the
    file. Other processes are kept apart by a lock that the system holds for the process, which cannot keep two threads
    of one process apart. */
juce::CriticalSection& getProcessLock()
{
    static juce::CriticalSection lock;
    return lock;
}

/** The name of the lock that keeps the stores of other processes apart. Where JUCE keeps such a lock as a file of that
    name, a full path puts it beside the settings, instead of one file for each library in the system's temporary
    folder; Windows names it only. */
juce::String getOtherProcessLockName (const juce::File& settings)
{
#if JUCE_WINDOWS
    return "Brontal settings " + juce::String::toHexString (settings.getFullPathName().hashCode64());
#else
    return settings.getSiblingFile (".settings.lock").getFullPathName();
#endif
}

constexpr int otherProcessPatienceMilliseconds = 2000;
} // namespace

OMB_ModelManager::OMB_ModelManager (OMB_ProcessorInterface& owner) : PropertySet (true), processor (owner)
{
    setValue (RunTimeSetting::soundTab, "synth");
    setValue (RunTimeSetting::envelopeTab, "filter");
    synchronise (false);
}

OMB_ModelManager::~OMB_ModelManager()
{
    saveSettings();
}

juce::File OMB_ModelManager::getSettingsFile()
{
    return OMB_FileManager::getInstance()->getRootFolder().getChildFile ("settings.xml");
}

int OMB_ModelManager::getInteger (juce::StringRef key) const
{
    readIfChangedElsewhere();
    return savedSettings.getIntValue (key);
}

double OMB_ModelManager::getNumber (juce::StringRef key) const
{
    readIfChangedElsewhere();
    return savedSettings.getDoubleValue (key);
}

void OMB_ModelManager::setAndSave (juce::StringRef key, const juce::var& value)
{
    const juce::ScopedLock scope (getProcessLock());
    savedSettings.setValue (key, value);
    saveSettings();
}

void OMB_ModelManager::saveSettings()
{
    synchronise (true);
}

OMB_ModelManager::FileStamp OMB_ModelManager::stampOf (const juce::File& file)
{
    std::error_code error;
    const auto path = omb::toPath (file);
    FileStamp stamp { std::filesystem::last_write_time (path, error), 0, ! error };

    if (stamp.exists)
        stamp.size = std::filesystem::file_size (path, error);

    return stamp;
}

juce::PropertySet OMB_ModelManager::readStoredSettings()
{
    const auto file = getSettingsFile();
    juce::PropertySet stored;

    // A file that is damaged, or nested deeply enough to exhaust the parser, is no file.
    if (file.existsAsFile())
        if (const auto document = omb::parseUntrustedXml (file.loadFileAsString().toStdString()))
            stored.restoreFromXml (*document);

    complete (stored, file.exists());
    return stored;
}

juce::PropertySet OMB_ModelManager::withChangesMadeHere (juce::PropertySet stored) const
{
    const auto& mine = savedSettings.getAllProperties();
    const auto& before = lastStored.getAllProperties();

    for (int i = 0; i < mine.size(); ++i)
    {
        const auto& key = mine.getAllKeys()[i];
        const auto& value = mine.getAllValues()[i];

        if (! before.containsKey (key) || before.getValue (key, {}) != value)
            stored.setValue (key, value);
    }

    for (const auto& key : before.getAllKeys())
        if (! mine.containsKey (key))
            stored.removeValue (key);

    return stored;
}

void OMB_ModelManager::synchronise (bool write) const
{
    const juce::ScopedLock inProcess (getProcessLock());

    // Without the other processes' lock, which a system may refuse, the change is still better written than lost.
    juce::InterProcessLock acrossProcesses (getOtherProcessLockName (getSettingsFile()));
    const auto locked = acrossProcesses.enter (otherProcessPatienceMilliseconds);

    // Others may set a value of the set directly, which must neither be missed nor lost when it is taken anew.
    const juce::ScopedLock options (savedSettings.getLock());
    const auto stored = readStoredSettings();
    const auto merged = withChangesMadeHere (stored);
    const auto written = write && omb::replaceFile (getSettingsFile(), *merged.createXml ("settings"));

    if (written)
        ++writesInThisProcess;

    // A write that failed leaves the changes made here to be written by the next save.
    lastStored = written ? merged : stored;
    lastStamp = stampOf (getSettingsFile());
    lastWrite = writesInThisProcess;
    savedSettings = merged;

    if (locked)
        acrossProcesses.exit();
}

void OMB_ModelManager::readIfChangedElsewhere() const
{
    const juce::ScopedLock scope (getProcessLock());

    if (lastWrite != writesInThisProcess || lastStamp != stampOf (getSettingsFile()))
        synchronise (false);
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
