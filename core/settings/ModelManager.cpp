#include "core/settings/ModelManager.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/processor/ProcessorInterface.h"
#include "library/folders/FileLock.h"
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

/** What the file holds, with the options changed here over it. */
juce::PropertySet withChanges (juce::PropertySet stored, const juce::StringPairArray& now,
                               const juce::StringPairArray& then)
{
    for (int i = 0; i < now.size(); ++i)
    {
        const auto& key = now.getAllKeys()[i];
        const auto& value = now.getAllValues()[i];

        if (! then.containsKey (key) || then[key] != value)
            stored.setValue (key, value);
    }

    for (const auto& key : then.getAllKeys())
        if (! now.containsKey (key))
            stored.removeValue (key);

    return stored;
}

juce::PropertySet copyOf (const juce::PropertySet& settings)
{
    const juce::ScopedLock scope (settings.getLock());
    return settings;
}

// Another store holds the lock only while it reads and writes the small file, for a few milliseconds. A save that
// cannot have it by then is tried again later, rather than keep the message thread waiting.
constexpr int savePatienceMilliseconds = 20;
constexpr int retryMilliseconds = 50;

// Long enough for the others' polling to find the lock free.
constexpr double turnGapMilliseconds = 3.0 * FileLock::retryMilliseconds;

// A store that starts while another saves waits for that save, which takes a few milliseconds.
constexpr int readingPatienceMilliseconds = 1000;

// The last chance to write what changed here.
constexpr int closingPatienceMilliseconds = 5000;
} // namespace

OMB_ModelManager::OMB_ModelManager (OMB_ProcessorInterface& owner) : PropertySet (true), processor (owner)
{
    setValue (RunTimeSetting::soundTab, "synth");
    setValue (RunTimeSetting::envelopeTab, "filter");

    // Each save puts its whole file in place at once, so a file read without the lock is whole too. The lock is
    // taken all the same, as on Windows a file that is being read cannot be replaced, and the other's save would fail.
    FileLock lock (getLockFile());
    std::ignore = lock.tryEnter (readingPatienceMilliseconds);
    lastWritten = readStoredSettings();
    lock.exit();
    savedSettings = lastWritten;
}

OMB_ModelManager::~OMB_ModelManager()
{
    stopTimer();
    save (closingPatienceMilliseconds);
}

juce::File OMB_ModelManager::getSettingsFile()
{
    return OMB_FileManager::getInstance()->getRootFolder().getChildFile ("settings.xml");
}

juce::File OMB_ModelManager::getLockFile()
{
    return getSettingsFile().getSiblingFile (".settings.lock");
}

void OMB_ModelManager::setAndSave (juce::StringRef key, const juce::var& value)
{
    savedSettings.setValue (key, value);
    saveSettings();
}

void OMB_ModelManager::saveSettings()
{
    if (save (savePatienceMilliseconds) == Saved::waiting)
        startTimer (retryMilliseconds);
}

void OMB_ModelManager::timerCallback()
{
    if (save (savePatienceMilliseconds) == Saved::done)
        stopTimer();
}

OMB_ModelManager::Saved OMB_ModelManager::save (int patienceMilliseconds)
{
    const juce::ScopedLock oneAtATime (saving);

    // A store that has changed nothing since it last wrote has nothing to add to the file, and need not wait for the
    // lock: the editor sets options to the values that they have, and every store saves as it closes.
    if (! hasChanges())
        return Saved::done;

    // The others poll for the lock, so a store that saves back to back would take it again before any of them found
    // it free, for as long as it went on.
    const auto sinceLastTurn = juce::Time::getMillisecondCounterHiRes() - lastTurnEnded;

    if (sinceLastTurn < turnGapMilliseconds)
        juce::Thread::sleep ((int) std::ceil (turnGapMilliseconds - sinceLastTurn));

    FileLock lock (getLockFile());

    // Where the library has no lock to give (a lock file that cannot be made, or a share that locks nothing), the
    // change is written all the same: it is the user's, and stores that meet there are rare.
    if (lock.tryEnter (patienceMilliseconds) == FileLock::Outcome::busy)
        return Saved::waiting;

    // A value set directly on another thread in the meantime differs from what is written, and so goes with the next
    // save.
    auto mine = copyOf (savedSettings);
    const auto merged = withChanges (readStoredSettings(), mine.getAllProperties(), lastWritten.getAllProperties());

    if (omb::replaceFile (getSettingsFile(), *merged.createXml ("settings")))
        lastWritten = mine;

    lock.exit();
    lastTurnEnded = juce::Time::getMillisecondCounterHiRes();
    return Saved::done;
}

bool OMB_ModelManager::hasChanges() const
{
    const juce::ScopedLock oneAtATime (saving);
    return copyOf (savedSettings).getAllProperties() != copyOf (lastWritten).getAllProperties();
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
