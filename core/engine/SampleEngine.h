/*
 * Declares the layer of the engine that stands between the sample library and the sampler module.
 * Loading takes a sample from the manager to the sampler, and later questions go back to the
 * sampler, so the class has no member for the current sample. Previews take a separate path, with
 * their own player and switch.
 */
#pragma once

#include "core/engine/LevelManagerInterface.h"
#include "library/samples/SampleManager.h"
#include "library/samples/SamplePreviewPlayer.h"

class OMB_Sampler;

/** The half of the engine that deals with samples: it joins the library to the sampler, and owns the preview.

    The interface says which thread may call what.
*/
class SampleEngine : public OMB_LevelManagerInterface
{
public:
    /* The other two loading methods end here. False means that the sample was null and the sampler
       was left as it was. */
    bool loadSampleIntoSampler (std::shared_ptr<OMB_Sample>, bool postAsynchronously) override;
    bool loadSampleByUuid (const juce::String& uuid, int rootNote, bool postAsynchronously) override;
    bool loadSampleByIndex (int listIndex) override;
    void clearSampler (bool notify) override;

    /* May be null, so test it before use. The caller shares ownership and can hold on to the
       sample after the sampler is cleared. */
    std::shared_ptr<OMB_Sample> getCurrentSample() const override;
    bool isSampleLoaded() const override;

    void setSampleRootNote (int pitchClass, int octave) override;
    /* False when the sampler is empty, when the database gives no record for the sample, or when
       the update fails. */
    bool storeSampleRootNote (int pitchClass, int octave) override;
    int getSampleRootNote() const override;
    int getSampleRootPitchClass() const override;
    int getSampleRootOctave() const override;
    float getSampleDetectedPitch() const override;
    std::unique_ptr<juce::XmlElement> createSampleXml() const override;

    OMB_SampleManager& getSampleManager() override { return sampleManager; }
    juce::AudioFormatManager& getAudioFormatManager() override { return sampleManager.getFormatManager(); }

    std::vector<std::shared_ptr<OMB_Sample>> importSampleFiles (const juce::StringArray& paths,
                                                                bool makeFirstCurrent) override;

    int getNumSamples() const override { return sampleManager.getNumSamples(); }
    juce::StringArray getSampleTags() const override;
    OMB_SampleInfo getSampleRecord (int listIndex) const override;
    OMB_SampleInfo findSampleRecord (const juce::String& uuid) const override;
    bool storeSampleRecord (const OMB_SampleInfo&) override;
    bool refileCurrentSample (const juce::String& name, const juce::String& tag) override;

    void previewSampleFile (const juce::File&, double seconds) override;
    void previewCurrentSample() override;
    void setSamplePreviewEnabled (bool) override;
    bool isSamplePreviewEnabled() const override { return samplePreviewEnabled; }

    OMB_SamplePreviewPlayer& getPreviewPlayer() noexcept { return previewPlayer; }

private:
    /* Const so that the const queries can call it, yet the sampler it returns can be changed. */
    OMB_Sampler& getSampler() const;

    OMB_SampleManager sampleManager;
    OMB_SamplePreviewPlayer previewPlayer;
    /* On from the start. Only setSamplePreviewEnabled writes it, and previewCurrentSample checks
       it before it plays. */
    omb::Relaxed<bool> samplePreviewEnabled { true };
};
