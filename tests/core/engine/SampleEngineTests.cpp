/*
 * Imports a generated tone into a temporary library and checks what the engine does with it: how
 * it sounds, which messages are sent, and what is written to the library. A test first imports the
 * tone, then loads it, and judges the result by rendered audio, by a message log or by reading the
 * record back. Several tests make the database refuse writes halfway, to show that a failed store
 * changes nothing and announces nothing.
 */
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/Database.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"

#include <gtest/gtest.h>

namespace
{
class EngineSamples : public testing::Test
{
protected:
    /** Imports a tone of 110 Hz, note 45, without loading it. Gives its uuid. */
    juce::String importTone()
    {
        const auto file = writeToneFile (folder / "tone.wav", 110.0, 3.0, 44100.0);
        // Importing adds the file to the library only, so tests load it themselves. If nothing was
        // imported, at() throws here rather than letting the test go on without a sample.
        return engine.importSampleFiles (file.getFullPathName(), true).at (0)->getInfo().uuid;
    }

    /** The frequency of the sampler's channel, alone, at the output. */
    double hear (int note)
    {
        instrument.setNormalised (ParameterId::samplerKeyFollow, 1.0f);
        instrument.setReal (ParameterId::mixerLevelCh1, 0.0f);
        // Channel 1 is the one that is heard, so a value of 1 on these parameters lets a channel
        // through and 0 silences it.
        instrument.setNormalised (ParameterId::mixerMuteCh1, 1.0f);
        instrument.setNormalised (ParameterId::mixerMuteCh2, 0.0f);
        instrument.setNormalised (ParameterId::mixerMuteCh3, 0.0f);
        const auto heard = instrument.play (note, 0.5).left;

        EXPECT_GT (measureRms (slice (heard, 12000)), 0.01);
        // Lets the note die away, so that its tail can't disturb the next measurement.
        EXPECT_TRUE (instrument.renderUntilSilent());
        // Measures from sample 12000 to 24000, which leaves out the onset of the note.
        return measureFrequency (slice (heard, 12000, 24000), instrument.sampleRate);
    }

    // The order of these members matters. The folder is created before the instrument and removed
    // after it, and the reference can only be bound once the instrument exists.
    const TemporaryFolder folder;
    Instrument instrument;
    OMB_LevelManagerInterface& engine = instrument.engine();
};
} // namespace

TEST_F (EngineSamples, ImportedToneSoundsAtTheNotePlayed)
{
    const auto uuid = importTone();
    ASSERT_TRUE (engine.loadSampleByIndex (0));
    EXPECT_NEAR (hear (45), 110.0, 0.1);
    // Seven semitones above the root: 110 * 2^(7/12) = 164.81 Hz.
    EXPECT_NEAR (hear (52), 164.81, 0.1);

    ASSERT_TRUE (engine.loadSampleByUuid (uuid, 57, false));
    // With the stored root of 45, note 57 would sound an octave higher, at 220 Hz.
    EXPECT_NEAR (hear (57), 110.0, 0.1) << "the given root note replaces the stored one";
}

TEST_F (EngineSamples, LoadingAndClearingTakeEffectWithoutAudioAndAreAnnounced)
{
    const auto uuid = importTone();
    // Opened after the import, so the log holds only what loading and clearing send.
    const MessageLog log (engine, Delivery::synchronous);

    ASSERT_TRUE (engine.loadSampleByUuid (uuid, engine.storedRootNote, true));
    // The load itself has already happened, but its message waits for the message loop. Clearing,
    // further down, is counted without any dispatch.
    EXPECT_EQ (log.count (MessageType::sampleLoaded), 0);
    dispatchPendingMessages();
    EXPECT_EQ (log.lastValue (MessageType::sampleLoaded).toString(), uuid);

    EXPECT_FALSE (engine.loadSampleByUuid ("unknown", 60, false));
    // The failed load above must leave the earlier sample in place.
    EXPECT_TRUE (engine.getCurrentSample()->getCycleAnalysis()->valid);
    EXPECT_EQ (engine.createSampleXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<sample name=\"tone.wav\" uuid=\"" + uuid + "\" note=\"45\"/>");

    engine.clearSampler (true);
    EXPECT_EQ (log.count (MessageType::samplerCleared), 1);
    EXPECT_FALSE (engine.isSampleLoaded() || engine.getSampleManager().isSampleMissing());
    EXPECT_EQ (engine.createSampleXml(), nullptr);
    EXPECT_EQ (std::tuple (engine.getSampleRootNote(), engine.getSampleRootPitchClass(), engine.getSampleRootOctave(),
                           engine.getSampleDetectedPitch()),
               std::tuple (1, 1, 1, 1.0f));
}

TEST_F (EngineSamples, RootNoteReachesTheLibraryOnlyWhenItIsStored)
{
    const auto uuid = importTone();
    ASSERT_TRUE (engine.loadSampleIntoSampler (engine.getSampleManager().getCurrentSample(), false));

    // Pitch class 9 in octave 3 is note (3 + 1) * 12 + 9 = 57. The library still says 45, because
    // setting is not storing.
    engine.setSampleRootNote (9, 3);
    EXPECT_EQ (std::tuple (engine.getSampleRootNote(), engine.getSampleRootPitchClass(), engine.getSampleRootOctave()),
               std::tuple (57, 9, 3));
    EXPECT_EQ (engine.findSampleRecord (uuid).midiNote, "45");

    EXPECT_TRUE (engine.storeSampleRootNote (9, 3));
    OutsideConnection().refuseWrites();
    // This would be note 24. As the write is refused, both the record and the loaded sample stay
    // at 57.
    EXPECT_FALSE (engine.storeSampleRootNote (0, 1));

    EXPECT_EQ (engine.findSampleRecord (uuid).midiNote, "57");
    EXPECT_EQ (engine.getCurrentSample()->getRecordedNote(), 57);
}

TEST_F (EngineSamples, OnlyARecordThatWasWrittenIsAnnounced)
{
    importTone();
    ASSERT_TRUE (engine.loadSampleByIndex (0));
    const MessageLog log (engine, Delivery::asynchronous);

    EXPECT_TRUE (engine.storeSampleRecord (makeRecord ("a")) && engine.refileCurrentSample ("Sub", "Bass"));
    OutsideConnection().refuseWrites();
    // The second call runs only if the first returns false, so both are tried when the writes are
    // refused.
    EXPECT_FALSE (engine.storeSampleRecord (makeRecord ("b")) || engine.refileCurrentSample ("Kick", "Kicks"));

    dispatchPendingMessages();
    EXPECT_EQ (log.count (MessageType::sampleRecordStored), 2);
    // The imported tone and record "a" make two. The refused "b" adds nothing, and the refused
    // refiling leaves the name "Sub".
    EXPECT_EQ (engine.getNumSamples(), 2);
    EXPECT_EQ (engine.getSampleRecord (1).name, "Sub");
}

TEST_F (EngineSamples, PreviewPlaysTwoSecondsWhileItIsEnabled)
{
    importTone();
    ASSERT_TRUE (engine.loadSampleByIndex (0));

    engine.previewCurrentSample();
    EXPECT_NEAR (measureAmplitude (instrument.renderSeconds (2.0).left, 110.0, instrument.sampleRate), 0.35, 0.005);
    EXPECT_EQ (measurePeak (instrument.renderSeconds (0.1).left), 0.0);

    // Disabling cuts off a preview that is playing, and a request made while disabled is not saved
    // up for later.
    engine.previewCurrentSample();
    engine.setSamplePreviewEnabled (false);
    engine.previewCurrentSample();
    engine.setSamplePreviewEnabled (true);
    EXPECT_EQ (measurePeak (instrument.renderSeconds (0.1).left), 0.0);
}
