/*
 * Plays the dovix oscillator through a rig that also runs the keyboard feeding it and the synth
 * oscillator it can lock to, one chunk at a time. Notes go into the keyboard, whose pitch, note
 * and gate signals drive the dovix, and the returned mix is measured for frequency, level, phase
 * and steps between samples. The flag dovix2Enabled picks one of two renderers: the first tests
 * run both, the Dovix2 tests cover the fades, glides and phase lock of the second. Expected values
 * are worked out from equal temperament and plain sines.
 */
#include "dsp/oscillators/DovixOscillator.h"

#include "dsp/control/ADSR.h"
#include "dsp/control/KeyboardFollow.h"
#include "dsp/oscillators/AnalogOscillator.h"
#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
using In = OMB_DovixOscillator::In;
using Out = OMB_DovixOscillator::Out;
using Key = OMB_KeyboardFollow::Out;

constexpr int rate = 48000;
// In samples: 30 ms at the test rate.
constexpr int fadeLength = 1440;

// Twelve semitones halve the frequency. Three give 55 Hz, the pitch most tests here play as note
// 57.
double belowHighC (double semitones)
{
    return 65.41 * std::exp2 (-semitones / 12.0);
}

/** The dovix with its keyboard and its synth, linked as in the voice. It plays its fundamental alone, at 0 dB. */
struct DovixRig : ModuleRig<OMB_DovixOscillator>
{
    explicit DovixRig (bool dovix2) : ModuleRig (OMB_ModuleId::dovixOscillator)
    {
        // The module keeps addresses inside this rig and a lambda that holds this, so a rig must
        // stay where it was built and not be copied or moved.
        module.dovix2Enabled = dovix2;
        module.analogOscillator = &synth.module;
        module.synthChannelSilent = &synthSilent;
        module.glideSource = [this] { return keyboard.module.getGlideSnapshot(); };

        setReal (ParameterId::dovixSubLevel, 0.0f);
        setReal (ParameterId::dovixOvertonesLevel, -100.0f);
        keyboard.setNormalised (ParameterId::keyboardGlide, 0.0f);
        // The glide time counts in beats, so the tempo fixes it: at 120 a minute, two beats last
        // one second.
        keyboard.module.setTempo (120.0f);

        prepare (rate);
        keyboard.prepare (rate);
        synth.prepare (rate);
    }

    // The returned signal starts with the chunk in which the note begins, so the note itself sets
    // in at index offset.
    Signal play (int note, int numSamples = rate / 2, int offset = 0)
    {
        keyboard.module.noteOn (note, offset);
        return render (numSamples);
    }

    /** Whole chunks. The envelope counts as running from the second chunk on. */
    Signal render (int numSamples)
    {
        // The result may be longer than asked for. Its last sample is the last one the module
        // made, so the next call's signal joins on without a gap.
        Signal mix;

        while (std::ssize (mix) < numSamples)
        {
            keyboard.run (maxChunkSize);
            // The extra starts are taken out of the list as they are read, so they land in a
            // single chunk and not in every later one.
            auto gates = keyboard.output (Key::gate);

            // The keyboard starts one note a chunk, but the gate may carry more.
            for (const auto offset : std::exchange (extraStarts, {}))
                gates[static_cast<size_t> (offset)] = toSignal (Gate::start);

            // The dovix runs before the synth. What it reads from the synth is therefore the state
            // the previous chunk left behind, while both outputs cover the same stretch of time
            // once the pass is done.
            feed (In::pitch, keyboard.output (Key::pitch));
            feed (In::note, keyboard.output (Key::note));
            feed (In::gate, gates);
            run (maxChunkSize);
            synth.feed (OMB_AnalogOscillator::In::pitch, keyboard.output (Key::pitch));
            synth.run (maxChunkSize);

            mix.insert (mix.end(), output (Out::mix).begin(), output (Out::mix).end());
            // A test that needs a silent voice must set this back to false just before it plays,
            // as each pass turns it on again.
            module.envelopeRunning = true;
        }

        return mix;
    }

    /** Has the synth play a sine at the dovix's own frequency, and the two start out of phase. */
    void lockToSynthInUnison()
    {
        module.lockToSynth = true;
        synth.setReal (ParameterId::oscillatorOctave, -2.0f);
        synth.run (100);
        run (100);
        // One chunk at another pitch moves the synth's phase on by a different amount than the
        // dovix's. The next render() feeds the synth the keyboard's pitch again, so that a
        // difference in phase is what remains.
        synth.feed (OMB_AnalogOscillator::In::pitch, 0.5f);
        synth.run (maxChunkSize);
        run (maxChunkSize);
    }

    /** Over the next cycle or so. */
    double measureDistanceFromSynth()
    {
        // Rendering one chunk at a time keeps the synth's output, which holds its latest run, in
        // step with the mix. Two full sines differ by 0 in phase and by up to 2 in opposition.
        auto distance = 0.0;

        for (int chunk = 0; chunk < 16; ++chunk)
        {
            const auto mix = render (maxChunkSize);
            distance = std::max (distance, maxDifference (mix, synth.output (OMB_AnalogOscillator::Out::signal)));
        }

        return distance;
    }

    /** Note starts to add to the next chunk's gate. */
    std::vector<int> extraStarts;

    ModuleRig<OMB_KeyboardFollow> keyboard { OMB_ModuleId::keyboardFollow };
    ModuleRig<OMB_AnalogOscillator> synth { OMB_ModuleId::analogOscillator };
    bool synthSilent = false;
};

// Compares the signal with itself one sample later, so it needs at least one sample. A full sine
// at 55 Hz moves by at most 2 pi * 55 / 48000 = 0.0072, which is why the limit of 0.008 below lets
// the tone pass but not a click.
double largestStep (SignalView samples)
{
    return maxDifference (samples.subspan (1), samples.first (samples.size() - 1));
}

TEST (DovixOscillator, BothRenderersFoldTheNoteIntoOneOctave)
{
    struct Case
    {
        int note;
        bool wrap;
        int mode;
        double hertz;
    };

    for (const auto dovix2 : { false, true })
    {
        // With wrap on, the octave played is dropped: 28 is an E, eight semitones below the upper
        // C. Note 48 sits on the fold itself, and the mode decides whether it sounds at 32.7 or
        // 65.41 Hz. With wrap off, notes 72 and 55 keep their distance of 17 semitones.
        for (const auto& c : { Case { 59, true, 0, belowHighC (1) }, Case { 28, true, 0, belowHighC (8) },
                               Case { 48, true, 0, 32.7 }, Case { 48, true, 1, 65.41 }, Case { 36, true, 2, 32.7 },
                               Case { 72, false, 0, 65.4 }, Case { 55, false, 0, 32.7 * std::exp2 (-5.0 / 12) } })
        {
            DovixRig rig (dovix2);
            rig.setReal (ParameterId::dovixType, c.wrap);
            rig.module.mode = c.mode;
            EXPECT_NEAR (measureFrequency (rig.play (c.note), rate), c.hertz, 0.01) << "note " << c.note;
            EXPECT_EQ (rig.module.noteClass.get(), c.note % 12);
        }
    }
}

TEST (DovixOscillator, TheOvertonesFollowTheirLevelAndTheEvenOnesTheIntensityToo)
{
    // One entry for each harmonic from the first. The fundamental has the sub level alone; the
    // others add the overtones level of -6 to their own -20, -32 and -55 dB, and the second and
    // fourth also take the intensity of -10.
    const double decibels[] { -3.0, -6.0 - 20.0 - 10.0, -6.0 - 32.0, -6.0 - 55.0 - 10.0 };

    for (const auto dovix2 : { false, true })
    {
        DovixRig rig (dovix2);
        rig.setReal (ParameterId::dovixSubLevel, -3.0f);
        rig.setReal (ParameterId::dovixOvertonesLevel, -6.0f);
        rig.setReal (ParameterId::dovixIntensity, -10.0f);
        const auto mix = rig.play (57, rate);

        for (int harmonic = 1; const auto expected : decibels)
            EXPECT_NEAR (toDecibels (measureAmplitude (slice (mix, 4000), harmonic++ * belowHighC (3), rate)), expected,
                         0.2);
    }
}

TEST (DovixOscillator, AHighNoteIsSilentUnlessDovix2MayPlayIt)
{
    for (const auto dovix2 : { false, true })
    {
        for (const auto aboveC3 : { false, true })
        {
            DovixRig rig (dovix2);
            rig.module.aboveC3 = aboveC3;
            EXPECT_NEAR (measurePeak (rig.play (62, 4800)), dovix2 && aboveC3 ? 1.0 : 0.0, 1.0e-3);
        }
    }
}

TEST (DovixOscillator, ANoteRestartsThePhaseOfASilentVoiceOnly)
{
    for (const auto dovix2 : { false, true })
    {
        DovixRig rig (dovix2);
        rig.setReal (ParameterId::dovixPhaseResetOn, 1.0f);
        // The first note is never released, so legato is off to make the repeated note a start of
        // its own.
        rig.keyboard.setReal (ParameterId::keyboardLegatoOn, 0.0f);
        rig.play (57, 4096);
        EXPECT_LT (largestStep (rig.play (57, maxChunkSize, 10)), 0.008);

        rig.module.envelopeRunning = false;
        const auto restarted = rig.play (57, maxChunkSize, 10);
        // A restarted phase begins at zero and heads downwards, hence the amplitude of -1.
        EXPECT_LT (maxDifference (slice (restarted, 10), makeSine (belowHighC (3), rate, maxChunkSize - 10, -1.0)),
                   1.0e-4);
    }
}

TEST (DovixOscillator, ChangingTheRendererKeepsThePhase)
{
    DovixRig rig (false);
    // With the overtones at full level, a phase lost in any of the louder partials would show in
    // the sample after the change.
    rig.setReal (ParameterId::dovixOvertonesLevel, 0.0f);
    auto last = rig.play (57, 4096).back();

    for (const auto dovix2 : { true, false })
    {
        rig.module.dovix2Enabled = dovix2;
        const auto mix = rig.render (1000);
        EXPECT_NEAR (mix.front(), last, 0.01);
        last = mix.back();
    }
}

TEST (Dovix2, FadesOutForAHighNoteAndBackInWithoutAClick)
{
    DovixRig rig (true);
    const auto before = rig.play (57, 4096);
    auto mix = rig.play (64, 2048);
    // Putting the last sample of the old note in front lets largestStep() see the seam too. It
    // also shifts the indices by one.
    mix.insert (mix.begin(), before.back());
    EXPECT_GT (measurePeak (slice (mix, fadeLength / 2)), 0.05);
    EXPECT_EQ (measurePeak (slice (mix, fadeLength)), 0.0);
    EXPECT_LT (largestStep (mix), 0.008);

    mix = rig.play (57, 4096);
    // The fade back in does not begin within the first chunk, so full level is expected one chunk
    // later than the fade's own length.
    EXPECT_EQ (measurePeak (slice (mix, 0, maxChunkSize)), 0.0);
    EXPECT_NEAR (measurePeak (slice (mix, maxChunkSize + fadeLength)), 1.0, 0.001);
    EXPECT_LT (largestStep (mix), 0.008);
}

TEST (Dovix2, WithoutAGlideSourceAFadeOutKeepsThePitchItBeganAt)
{
    const auto fadeOut = [] (float bend)
    {
        DovixRig rig (true);
        rig.module.glideSource = nullptr;
        // render() would set this after the first chunk, but here that chunk's pitch is the one
        // that matters.
        rig.module.envelopeRunning = true;
        // If the fade followed the bend, the two results would lie two semitones or 12 percent
        // apart, some 4 Hz even at 32.7 Hz, far beyond the tolerance of 0.1.
        rig.keyboard.setReal (ParameterId::keyboardBend, 2.0f);
        rig.keyboard.module.bendValue = bend;
        return measureFrequency (rig.play (64, fadeLength), rate);
    };

    // Only the first chunk's pitch counts, which the smoothing has bent by a hundredth of a semitone, not the two.
    EXPECT_NEAR (fadeOut (1.0f), fadeOut (0.0f), 0.1);
}

TEST (Dovix2, ANewNoteAfterAHighOneStartsAtOnceFromItsOwnSample)
{
    DovixRig rig (true);
    rig.keyboard.setReal (ParameterId::keyboardLegatoOn, 0.0f);
    rig.play (57, 4096);
    rig.play (64, 2048);
    const auto mix = rig.play (57, maxChunkSize, 20);
    // The note starts at index 20 with a sine's zero, so 21 samples are silent. From there the
    // inverted sine needs about 36 samples to pass -0.25, which a fade in over 1440 samples would
    // not allow.
    EXPECT_EQ (measurePeak (slice (mix, 0, 21)), 0.0);
    EXPECT_LT (mix.back(), -0.25f);
}

TEST (Dovix2, ANoteThatEndsAHighNotesSilenceRestartsOnlyItself)
{
    // A second start in the same chunk restarts the phases only where the envelope allows it.
    for (const auto zeroReset : { false, true })
    {
        // Declared before the rig, which keeps its address, so that it is destroyed after it.
        OMB_ADSR envelope;
        envelope.setParameter (OMB_ADSR::Slot::zeroReset, zeroReset, zeroReset);
        DovixRig rig (true);
        rig.module.zeroResetSource = &envelope;
        rig.keyboard.setReal (ParameterId::keyboardLegatoOn, 0.0f);
        rig.play (57, 4096);
        rig.play (64, 2048);
        rig.keyboard.module.noteOn (57, 10);
        rig.extraStarts = { 40 };
        const auto mix = rig.render (maxChunkSize);

        EXPECT_EQ (measurePeak (slice (mix, 0, 11)), 0.0);
        // Without zero reset the sine begun at 10 must run on through the second start at 40; with
        // it, a new sine begins at 40.
        const auto restartsAt = zeroReset ? 40 : 10;
        const auto sounding = maxChunkSize - restartsAt;
        EXPECT_LT (maxDifference (slice (mix, restartsAt), makeSine (belowHighC (3), rate, sounding, -1.0)), 1.0e-4)
            << "zero reset " << zeroReset;
    }
}

TEST (Dovix2, GlidesStraightAcrossTheFold)
{
    // From the A below note 48 up to the D above it, which is folded to a fifth below that A.
    DovixRig rig (true);
    rig.keyboard.setNormalised (ParameterId::keyboardGlide, 0.75f); // Two beats, one second.
    rig.play (45, 4096);
    const auto mix = rig.play (50, 5 * rate / 4);
    // The window is centred on half the glide's second. Three semitones below the upper C at the
    // start and ten at the end put the middle at 6.5, so a glide that climbed to the fold and
    // jumped would miss it.
    EXPECT_NEAR (measureFrequency (slice (mix, 45 * rate / 100, 55 * rate / 100), rate), belowHighC (6.5), 0.3);
    EXPECT_NEAR (measureFrequency (slice (mix, rate), rate), belowHighC (10), 0.01);
}

TEST (Dovix2, OffsetPartialsWaitForTheirFirstZeroCrossing)
{
    DovixRig rig (true);
    rig.module.optimisePhase = true;
    rig.setReal (ParameterId::dovixOvertonesLevel, 0.0f);
    rig.setReal (ParameterId::dovixIntensity, 0.0f);
    rig.play (57, 4096);

    rig.keyboard.module.releaseAllNotes();
    // The voice has to count as silent, or the new note would carry on with the old phases.
    rig.module.envelopeRunning = false;
    const auto mix = rig.play (57, 1024);
    // The fundamental is alone at first. At 0.0072 radians a sample, the fourth partial, a cosine,
    // first crosses zero after about 54 samples, the third after 100 and the second after 136.
    EXPECT_LT (maxDifference (slice (mix, 0, 50), makeSine (belowHighC (3), rate, 50)), 1.0e-4);
    EXPECT_LT (largestStep (mix), 0.01);

    const auto angle = omb::twoPi * belowHighC (3) * 1000 / rate;
    // By sample 1000 all partials have joined. The factors 0.1, 0.02512 and 0.00178 are -20, -32
    // and -55 dB.
    EXPECT_NEAR (mix[1000],
                 std::sin (angle) + 0.1 * std::sin (2 * angle + 1.1781) + 0.02512 * std::sin (3 * angle + 4.1233)
                     + 0.00178 * std::cos (4 * angle),
                 2.0e-4);
}

TEST (Dovix2, IsPulledIntoPhaseWithASynthThatIsHeard)
{
    for (const auto synthSilent : { false, true })
    {
        DovixRig rig (true);
        rig.lockToSynthInUnison();
        rig.synthSilent = synthSilent;
        rig.play (57, 64);
        EXPECT_GT (rig.measureDistanceFromSynth(), 0.5);
        rig.render (2 * rate);
        // Sixteen chunks after the start the phases are still apart, and two more seconds must
        // close the gap, but not to a synth nobody hears.
        EXPECT_EQ (rig.measureDistanceFromSynth() < 0.01, ! synthSilent);
    }
}

TEST (Dovix2, ComesBackInPhaseWithTheSynthOrGivesUpWaitingAfter50Milliseconds)
{
    for (const auto canLock : { true, false })
    {
        DovixRig rig (true);
        rig.lockToSynthInUnison();
        rig.synth.setReal (ParameterId::oscillatorPitch, canLock ? 0.0f : 5.0f);
        rig.play (64, 4096);
        const auto mix = rig.play (57, 4096);

        // The wait of 50 ms is 2400 samples. A cycle at 55 Hz takes 873, so a synth at the same
        // pitch comes round to the right phase in time, while a detuned one leaves the whole wait
        // silent.
        EXPECT_EQ (measurePeak (slice (mix, 0, 2400)) > 0.0, canLock);
        EXPECT_GT (measurePeak (mix), 0.9);
        EXPECT_EQ (rig.measureDistanceFromSynth() < 0.05, canLock);
    }
}

TEST (DovixOscillator, AnAbsurdPitchStaysFiniteAndDovix2DropsIt)
{
    for (const auto dovix2 : { false, true })
    {
        DovixRig rig (dovix2);
        rig.setReal (ParameterId::dovixType, 0.0f);
        // Feeding the pitch directly goes around the keyboard, and the type set above turns
        // folding off, so the huge value reaches the renderer. render() would overwrite it.
        rig.feed (In::pitch, 8.0f);
        rig.run (1000);
        EXPECT_TRUE (isFinite (rig.output (Out::mix)));
        EXPECT_EQ (measurePeak (rig.output (Out::mix)) == 0.0, dovix2);
    }
}
} // namespace
