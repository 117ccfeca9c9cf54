/*
 * Moves samples from the library into the sampler and answers questions about the one that is
 * there. Every load, whether by uuid, by list index or from a ready object, ends in
 * loadSampleIntoSampler, which analyses the sample, hands it over and then announces it. The
 * methods that need the current sample ask the sampler for it anew and cope with an empty one. A
 * root note can be changed on the loaded sample alone, or written to the library first and then
 * read back.
 */
#include "core/engine/SampleEngine.h"

#include "core/common/Notes.h"
#include "dsp/sampler/Sampler.h"
#include "library/samples/PersistentStore.h"

namespace
{
/** What every question about the root note is answered with while the sampler is empty. */
constexpr int withoutSample = 1;

// Octaves count from -1. With 12 notes to the octave, pitch class 0 in octave 4 gives 0 + 12 * 5 =
// 60.
int toMidiNote (int pitchClass, int octave)
{
    return pitchClass + notesPerOctave * (octave + 1);
}
} // namespace

OMB_Sampler& SampleEngine::getSampler() const
{
    // Looking a module up changes nothing.
    return const_cast<SampleEngine&> (*this).getModule<OMB_Sampler> (OMB_ModuleId::sampler);
}

// ---- The sampler's sample

bool SampleEngine::loadSampleIntoSampler (std::shared_ptr<OMB_Sample> sample, bool postAsynchronously)
{
    // A failed lookup in the library arrives here as null. The sampler then keeps what it had, and
    // no message goes out.
    if (sample == nullptr)
        return false;

    // The analysis comes before the handover and the message, so neither the sampler nor a
    // listener is given the sample ahead of it.
    sample->analyseCycles();
    getSampler().setSample (sample);

    postMessage (OMB_Message (MessageType::sampleLoaded, sample->getInfo().uuid),
                 postAsynchronously ? PostMode::asynchronousToBoth : PostMode::synchronous);
    return true;
}

bool SampleEngine::loadSampleByUuid (const juce::String& uuid, int rootNote, bool postAsynchronously)
{
    const auto sample = sampleManager.loadSampleByUuid (uuid);

    // Passing storedRootNote leaves the note as the library loaded it. Any other value is set
    // before the sample is analysed and handed over.
    if (sample != nullptr && rootNote != storedRootNote)
        sample->setRootNote (rootNote);

    return loadSampleIntoSampler (sample, postAsynchronously);
}

bool SampleEngine::loadSampleByIndex (int listIndex)
{
    return loadSampleIntoSampler (sampleManager.loadSampleByIndex (listIndex), false);
}

void SampleEngine::clearSampler (bool notify)
{
    getSampler().clearSample();
    sampleManager.clearMissingSample();

    if (notify)
        postMessage (OMB_Message (MessageType::samplerCleared), PostMode::synchronous);
}

std::shared_ptr<OMB_Sample> SampleEngine::getCurrentSample() const
{
    return getSampler().getSample();
}

bool SampleEngine::isSampleLoaded() const
{
    return getSampler().hasSample();
}

void SampleEngine::setSampleRootNote (int pitchClass, int octave)
{
    // Touches the loaded sample and makes no call to the library, unlike storeSampleRootNote.
    // Without a sample it does nothing.
    if (const auto sample = getCurrentSample())
        sample->setRootNote (toMidiNote (pitchClass, octave));
}

bool SampleEngine::storeSampleRootNote (int pitchClass, int octave)
{
    const auto sample = getCurrentSample();

    if (sample == nullptr)
        return false;

    // From the database, since the loaded sample's copy would undo what has changed there since it was loaded.
    auto record = OMB_PersistentStore::getInstance()->getSampleByUuid (sample->getInfo().uuid);
    // The record keeps the note as text, so note 60 is stored as the string "60".
    record.midiNote = juce::String (toMidiNote (pitchClass, octave));

    // A record without a uuid is not written. After either failure the loaded sample keeps the
    // info it had.
    if (record.uuid.isEmpty() || ! sampleManager.updateSampleInfo (record))
        return false;

    // Read back through the manager, so that the loaded sample shows what the library now holds.
    sample->setInfo (findSampleRecord (record.uuid));
    return true;
}

int SampleEngine::getSampleRootNote() const
{
    const auto sample = getCurrentSample();
    return sample != nullptr ? sample->getRootNote() : withoutSample;
}

int SampleEngine::getSampleRootPitchClass() const
{
    return getSampleRootNote() % notesPerOctave;
}

int SampleEngine::getSampleRootOctave() const
{
    const auto sample = getCurrentSample();
    // The empty case is tested here and not left to getSampleRootNote, since getNoteOctave would
    // turn the answer 1 into the octave of note 1.
    return sample != nullptr ? getNoteOctave (sample->getRootNote()) : withoutSample;
}

float SampleEngine::getSampleDetectedPitch() const
{
    const auto sample = getCurrentSample();
    return static_cast<float> (sample != nullptr ? sample->getInfo().detectedPitch : withoutSample);
}

std::unique_ptr<juce::XmlElement> SampleEngine::createSampleXml() const
{
    const auto sample = getCurrentSample();
    return sample != nullptr ? sample->createXml() : nullptr;
}

// ---- The sample library

std::vector<std::shared_ptr<OMB_Sample>> SampleEngine::importSampleFiles (const juce::StringArray& paths,
                                                                          bool makeFirstCurrent)
{
    return sampleManager.importSampleFiles (paths, makeFirstCurrent);
}

juce::StringArray SampleEngine::getSampleTags() const
{
    return OMB_PersistentStore::getInstance()->getTags();
}

OMB_SampleInfo SampleEngine::getSampleRecord (int listIndex) const
{
    return sampleManager.getSampleInfo (listIndex);
}

OMB_SampleInfo SampleEngine::findSampleRecord (const juce::String& uuid) const
{
    return sampleManager.getSampleInfoByUuid (uuid);
}

bool SampleEngine::storeSampleRecord (const OMB_SampleInfo& record)
{
    // The list is refreshed only after a successful insert and before the message is posted, so a
    // listener that reads the list in reply comes after the refresh.
    if (! OMB_PersistentStore::getInstance()->insertSampleInfo (record))
        return false;

    sampleManager.refreshSampleList();
    postMessage (OMB_Message (MessageType::sampleRecordStored), PostMode::asynchronous);
    return true;
}

bool SampleEngine::refileCurrentSample (const juce::String& name, const juce::String& tag)
{
    const auto sample = getCurrentSample();

    if (sample == nullptr || ! sampleManager.refileSample (*sample, name, tag))
        return false;

    postMessage (OMB_Message (MessageType::sampleRecordStored), PostMode::asynchronous);
    return true;
}

// ---- Preview

void SampleEngine::previewSampleFile (const juce::File& file, double seconds)
{
    previewPlayer.loadFile (file, seconds);
}

void SampleEngine::previewCurrentSample()
{
    constexpr double seconds = 2.0;

    // The local shared pointer keeps the sample alive during the call, even if the sampler lets go
    // of it meanwhile.
    if (const auto sample = getCurrentSample(); sample != nullptr && samplePreviewEnabled)
        previewPlayer.setClip (sample->audio, sample->sampleRate, seconds);
}

void SampleEngine::setSamplePreviewEnabled (bool shouldBeEnabled)
{
    samplePreviewEnabled = shouldBeEnabled;

    // Switching off also stops a preview that is already playing. Switching on starts nothing.
    if (! shouldBeEnabled)
        previewPlayer.stop();
}
