/*
 * Plays notes, MIDI events, state changes and host queries into whole plug-in instances and checks
 * the samples, messages and answers that come out. PlainSine reduces the sound to a steady sine,
 * so pitch can be read as a frequency and level as a peak. A render continues from where the last
 * one stopped: a held note rings on into it, which is why tests wait for silence before they
 * measure the next note.
 */
#include "core/processor/HostQueries.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using P = ParameterId;

// Serves as the sample rate and as a length: 48000 samples last one second, so second / 2 is half
// a second.
constexpr int second = 48000;

// Equal temperament: note 69 is 440 Hz and 12 notes halve or double it, so note 45 gives 440 / 4 =
// 110 Hz and note 43 about 98 Hz.
double pitchOf (int note)
{
    return 440.0 * std::exp2 ((note - 69) / 12.0);
}

/** The default preset's sine, at the pitch of the keys, with no pitch envelope and a short release. */
struct PlainSine : Instrument
{
    explicit PlainSine (int samplesPerBlock = 256, int channels = 2) : Instrument (second, samplesPerBlock, channels)
    {
        setReal (P::oscillatorOctave, 0.0f);
        setNormalised (P::oscillatorPitch, 0.5f);
        setNormalised (P::adsr3Level, 0.0f);

        for (const auto release : { P::adsr2Release, P::adsr4Release })
            setReal (release, 0.05f);
    }

    // Measures only the second half of the render, after the note's start has passed. The
    // instrument moves on by a second and a held note stays held.
    double settledPitch() { return measureFrequency (slice (render (second).left, second / 2), second); }
};
} // namespace

TEST (Processor, IsSilentUntilANoteAndAnnouncesEachSoundOnce)
{
    PlainSine instrument;
    const MessageLog log (instrument.engine(), Delivery::synchronous);

    // A note-off for a key that is not down must neither sound nor announce a stop.
    instrument.noteOff (40);
    EXPECT_EQ (measurePeak (instrument.render (second).left), 0.0);
    EXPECT_TRUE (log.types().empty());

    const auto sound = instrument.play (45, 1.0, 1.0);
    // The slices take the note as held for the first second: its pitch is steady from 0.5 s, and
    // from 1.5 s the release must have ended in exact zeros.
    EXPECT_NEAR (measureFrequency (slice (sound.left, second / 2, second), second), 110.0, 0.05);
    EXPECT_GT (measurePeak (sound.right), 0.1);
    EXPECT_EQ (measurePeak (slice (sound.left, second * 3 / 2)), 0.0);
    EXPECT_EQ (log.types(), (std::vector { MessageType::soundStarted, MessageType::soundStopped }));
    EXPECT_EQ (static_cast<int> (log.lastValue (MessageType::soundStarted)), 45);
}

TEST (Processor, ANoteStartsAtItsSampleWhateverTheBlockSize)
{
    // Finds the index of the first non-zero sample, or 4000 if there is none. A new instrument for
    // each call keeps earlier renders out of the result.
    const auto onset = [] (int blockSize, int offset)
    {
        PlainSine instrument (blockSize);
        instrument.noteOn (60, offset);
        const auto left = instrument.render (4000).left;
        return std::find_if (left.begin(), left.end(), [] (float sample) { return sample != 0.0f; }) - left.begin();
    };

    // Even a note at offset 0 sounds a little late, so this delay is added to each expected onset.
    // The bound also rejects a silent render, which would give 4000.
    const auto delay = onset (64, 0);
    EXPECT_LT (delay, 500);

    for (const auto& [blockSize, offset] : { std::pair { 100, 70 }, { 64, 63 }, { 1, 5 }, { 4096, 1999 } })
        EXPECT_EQ (onset (blockSize, offset), offset + delay) << blockSize;
}

TEST (Processor, TakesEmptyOversizedAndMonoBlocks)
{
    PlainSine stereo (4096), mono (4096, 1), surprised (4096);
    // Announces blocks of 32 although the instrument was built for 4096, so larger blocks than
    // promised must give the same samples.
    surprised.processor.prepareToPlay (second, 32);
    stereo.processor.prepareToPlay (second, 4096);
    mono.processor.prepareToPlay (second, 4096);

    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer noEvents;
    // A block without samples must leave no trace: the comparison below allows no difference from
    // an instrument that never got one.
    surprised.processor.processBlock (empty, noEvents);

    const auto expected = stereo.play (45, 0.2).left;
    EXPECT_GT (measurePeak (expected), 0.1);
    EXPECT_EQ (maxDifference (mono.play (45, 0.2).left, expected), 0.0);
    EXPECT_EQ (maxDifference (surprised.play (45, 0.2).left, expected), 0.0);
    EXPECT_EQ (stereo.processor.getLatencySamples(), 480);
}

TEST (Processor, FollowsBendVelocityAndTheSequencersNumbering)
{
    PlainSine instrument;
    instrument.setReal (P::keyboardBend, 2.0f);
    instrument.noteOn (45, 0, 64);
    // The lowest wheel position bends down by the whole range of 2 semitones, so key 45 sounds as
    // 43.
    instrument.send (juce::MidiMessage::pitchWheel (3, 0));
    // Controller 7 is channel volume in MIDI. At 0 it must not mute the note, which is measured
    // next.
    instrument.send (juce::MidiMessage::controllerEvent (1, 7, 0));
    EXPECT_NEAR (instrument.settledPitch(), pitchOf (43), 0.05);
    const auto fullLevel = measurePeak (instrument.render (second / 4).left);

    // The switch releases the held note, whose note-off would no longer find it.
    instrument.engine().setFruityLoopsMode (true);
    instrument.engine().setVelocityEnabled (true);
    ASSERT_TRUE (instrument.renderUntilSilent (2.0));

    // In this mode keys are numbered 36 higher, so 81 sounds as 45, and the bend still in force
    // takes it to 43.
    instrument.noteOn (45 + 36, 0, 64);
    EXPECT_NEAR (instrument.settledPitch(), pitchOf (43), 0.05);
    EXPECT_NEAR (measurePeak (instrument.render (second / 4).left) / fullLevel, 64.0 / 127.0, 0.01);
}

TEST (Processor, GlidesForANumberOfTheHostsBeats)
{
    struct Transport : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }
        PositionInfo position;
    };

    // Two thirds of a beat. A tempo that makes no sense counts as 120.
    for (const auto& [bpm, seconds] : { std::pair { 40.0, 1.0 }, { 0.0, 1.0 / 3.0 } })
    {
        // Declared before the instrument, which holds a pointer to it and so has to be destroyed
        // first.
        Transport transport;
        transport.position.setBpm (bpm);
        PlainSine instrument;
        instrument.processor.setPlayHead (&transport);
        // At 40 beats a minute a beat lasts 1.5 s and two thirds of it 1 s; at 120 they last 1/3
        // s.
        instrument.setNormalised (P::keyboardGlide, 0.5f);
        instrument.setNormalised (P::keyboardCurve, 0.5f);

        instrument.noteOn (69);
        instrument.render (second / 2);
        instrument.noteOn (81);
        // Half the glide from 69 to 81 has reached 75, about 622 Hz. The window spans 500 samples
        // on either side of that moment.
        const auto halfWay = juce::roundToInt (seconds * second / 2) + 240;
        EXPECT_NEAR (measureFrequency (slice (instrument.render (second).left, halfWay - 500, halfWay + 500), second),
                     pitchOf (75), 5.0);
    }
}

TEST (Processor, ClearingNotesFromAnotherThreadEndsTheSound)
{
    PlainSine instrument;
    std::atomic<bool> done { false };
    TestThread menu (
        [&]
        {
            while (! done)
            {
                instrument.engine().allNotesOff();
                std::this_thread::yield();
            }
        });

    for (int i = 0; i < 500; ++i)
    {
        instrument.noteOn (30 + i % 40);
        instrument.render (100);
    }

    done = true;
    menu.join();
    // None of the notes gets a note-off, so one started after the thread's last call is still held
    // and needs this final clear.
    instrument.engine().allNotesOff();
    EXPECT_TRUE (instrument.renderUntilSilent (2.0));
}

TEST (Processor, ANoteOffLostInAPresetChangeLeavesNoNoteHeld)
{
    PlainSine instrument;
    instrument.noteOn (40);
    instrument.render (1000);

    instrument.processor.setProcessingSuspended (true);
    // Sent and rendered while processing is suspended, so the release of key 40 goes unheard.
    // Unless loading the state drops the note, the last check never finds silence.
    instrument.noteOff (40);
    instrument.render (1000);
    instrument.setState (instrument.getState());

    EXPECT_GT (measurePeak (instrument.play (45, 0.2).left), 0.1);
    EXPECT_TRUE (instrument.renderUntilSilent (2.0));
}

TEST (Processor, AnswersTheQueriesOfInstrumentBrowsers)
{
    Instrument instrument;
    // Packs the family into the upper 16 bits and the selector into the lower: 0x4e49 and 12 make
    // 0x4e49000c.
    const auto ask = [&] (int family, int selector, int value, void* data)
    { return instrument.processor.handleVstManufacturerSpecific (family << 16 | selector, value, data, 0.0f); };

    // Starting at -1 shows that an expected 0 was really written.
    std::int32_t number = -1;
    std::int64_t wide = -1;
    EXPECT_EQ (ask (0x4e49, 12, 0, &number), 1);
    EXPECT_EQ (number, 3);
    EXPECT_EQ (ask (0x4e49, 13, 0, &number), 1);
    EXPECT_EQ (number, 0);
    EXPECT_EQ (ask (0x4e49, 32, 0, &wide), 1);
    EXPECT_EQ (wide, 1);
    EXPECT_EQ (ask (0x4e49, 12, 0, nullptr), 0);

    for (const auto& [selector, size, flag] : { std::tuple { 12, 4, false }, { 13, 4, true }, { 32, 8, true } })
    {
        HostQuerySupport support {};
        EXPECT_EQ (ask (0x4e69, selector, 0, &support), 1);
        EXPECT_EQ (support.dataSize, size);
        EXPECT_EQ (support.flag, flag);
        EXPECT_EQ (ask (0x4e69, selector, 0, nullptr), 1);
    }

    for (const auto family : { 0x4e49, 0x4e69, 0x6e69, 0x1234 })
        EXPECT_EQ (ask (family, 28, 4, &number), 0);

    // This family reads the data instead of filling it, and value has to match its size: selector
    // 13 takes 4 bytes and refuses 8. The wide sent last still holds the 1 from the query above,
    // which the printed text repeats.
    number = 2;
    testing::internal::CaptureStdout();
    EXPECT_EQ (ask (0x6e69, 13, 4, &number), 1);
    EXPECT_EQ (ask (0x6e69, 13, 8, &number), 0);
    EXPECT_EQ (ask (0x6e69, 32, 8, &wide), 1);
    EXPECT_EQ (testing::internal::GetCapturedStdout(),
               "Set the plugin to compact view\nCurrent nks version of the host is: 1\n");
}

TEST (Processor, NamesItsOneProgramAfterTheCurrentPreset)
{
    Instrument instrument;
    auto& processor = instrument.processor;
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getProgramName (0), "Default");

    ASSERT_TRUE (processor.getPresetManager().saveNewPreset ("Wobble", OMB_Preset::defaultBank));
    EXPECT_EQ (processor.getProgramName (0), "Wobble");

    // A state whose preset has lost its name.
    const auto state = instrument.getState();
    const auto document = omb::unwrapXml (state.getData(), state.getSize());
    ASSERT_NE (document, nullptr);

    for (auto* preset : document->getChildWithTagNameIterator (PresetXml::root))
        for (auto* info : preset->getChildWithTagNameIterator (PresetXml::info))
            info->removeAttribute (PresetXml::name);

    instrument.setState (omb::wrapXml (*document));
    // The preset itself keeps the empty name; only the program name falls back.
    EXPECT_EQ (processor.getPresetManager().getCurrentPreset().name, "");
    EXPECT_EQ (processor.getProgramName (0), "Default");
}
