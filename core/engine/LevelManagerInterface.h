#pragma once

#include "core/graph/Module.h"
#include "core/graph/ModuleDescriptor.h"
#include "core/messaging/MessageBroadcaster.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

class OMB_Sample;
class OMB_SampleManager;
struct OMB_SampleInfo;

/** The engine as everything else sees it: the door to the notes, the modules, the sampler's sample and the preview.

    It announces sampleLoaded, samplerCleared, sampleRecordStored, soundStarted and soundStopped.
*/
class OMB_LevelManagerInterface : public OMB_MessageBroadcaster
{
public:
    /** Given as a root note, keeps the one that the library has stored. */
    static constexpr int storedRootNote = -1;

    // ---- Playing: audio thread

    /** The offsets count from the start of the next chunk. */
    virtual void noteOn (int channel, int note, float velocity, int sampleOffset) = 0;
    virtual void noteOff (int channel, int note, float velocity, int sampleOffset) = 0;

    /** 0 to 16383, at rest at 8192. */
    virtual void pitchBend (int channel, int value) = 0;

    /** Renders one chunk, as long as the buffer. */
    virtual void render (OMB_AudioBuffer& host) = 0;

    // ---- Life cycle: never beside render

    virtual void prepare (float sampleRate, int maxBlockSize) = 0;
    virtual void setSampleRate (float) = 0;
    virtual void resetModules() = 0;

    // ---- Modules and options: any thread

    /** The held notes are released before the next event or chunk. */
    virtual void allNotesOff() = 0;

    virtual OMB_Module_DSP& getModule (OMB_ModuleId) = 0;

    /** The module of a slot as the class that stands in it. */
    template <typename Module>
    Module& getModule (OMB_ModuleId id)
    {
        jassert (dynamic_cast<Module*> (&getModule (id)) != nullptr);
        return static_cast<Module&> (getModule (id));
    }

    virtual void setModuleParameter (LevelId, int group, int moduleIndex, int slot, float real, float normalised) = 0;

    float getModuleDisplayValue (OMB_ModuleId module, DisplayId id) { return getModule (module).getDisplayValue (id); }
    OMB_AudioBuffer* getModuleOutputBuffer (OMB_ModuleId id, Index port)
    {
        return getModule (id).getOutputBuffer (port);
    }

    virtual void setVelocityEnabled (bool) = 0;
    virtual bool isVelocityEnabled() const = 0;

    /** Plays every note three octaves lower, as one sequencer numbers them. Releases the held notes. */
    virtual void setFruityLoopsMode (bool) = 0;
    virtual bool isFruityLoopsMode() const = 0;

    /** When on, the sampler follows its own envelope instead of the amplitude envelope. */
    virtual void setBypassBlueEnvelopeSampler (bool) = 0;

    // ---- The sampler's sample: any thread but the audio thread, which may only clear it

    /** These return false, and leave the sampler as it is, when there is nothing to load. */
    virtual bool loadSampleIntoSampler (std::shared_ptr<OMB_Sample>, bool postAsynchronously) = 0;
    virtual bool loadSampleByUuid (const juce::String& uuid, int rootNote, bool postAsynchronously) = 0;
    virtual bool loadSampleByIndex (int listIndex) = 0;

    virtual void clearSampler (bool notify) = 0;

    /** Null while the sampler is empty. The pointer keeps the sample alive, whatever is loaded meanwhile. */
    virtual std::shared_ptr<OMB_Sample> getCurrentSample() const = 0;
    virtual bool isSampleLoaded() const = 0;

    /** 0 to 1 while the voice sounds, else 0. */
    virtual float getSamplerPlayPosition() const = 0;

    /** Retunes the loaded sample. */
    virtual void setSampleRootNote (int pitchClass, int octave) = 0;

    /** Writes a root note into the loaded sample's library record. */
    virtual bool storeSampleRootNote (int pitchClass, int octave) = 0;

    /** Each of these answers 1 while the sampler is empty. */
    virtual int getSampleRootNote() const = 0;
    virtual int getSampleRootPitchClass() const = 0;
    virtual int getSampleRootOctave() const = 0;
    virtual float getSampleDetectedPitch() const = 0;

    /** A preset's reference to the loaded sample; null while the sampler is empty. */
    virtual std::unique_ptr<juce::XmlElement> createSampleXml() const = 0;

    // ---- The sample library: any thread but the audio thread

    virtual OMB_SampleManager& getSampleManager() = 0;
    virtual juce::AudioFormatManager& getAudioFormatManager() = 0;

    /** One entry for each path that is not a folder: the sample, or null where the import failed. */
    virtual std::vector<std::shared_ptr<OMB_Sample>> importSampleFiles (const juce::StringArray& paths,
                                                                        bool makeFirstCurrent) = 0;

    virtual int getNumSamples() const = 0;
    virtual juce::StringArray getSampleTags() const = 0;

    /** These two give a default record when there is no such sample. */
    virtual OMB_SampleInfo getSampleRecord (int listIndex) const = 0;
    virtual OMB_SampleInfo findSampleRecord (const juce::String& uuid) const = 0;

    /** Adds a record to the library. */
    virtual bool storeSampleRecord (const OMB_SampleInfo&) = 0;

    /** Renames the loaded sample and moves it under a tag. On a failure its file and its record stay as they were. */
    virtual bool refileCurrentSample (const juce::String& name, const juce::String& tag) = 0;

    // ---- Preview: message thread

    virtual void previewSampleFile (const juce::File&, double seconds) = 0;
    virtual void previewCurrentSample() = 0;
    virtual void setSamplePreviewEnabled (bool) = 0;
    virtual bool isSamplePreviewEnabled() const = 0;
};
