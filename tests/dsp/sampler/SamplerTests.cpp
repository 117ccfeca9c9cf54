/*
 * Plays synthetic samples such as sines, constants and steps through one sampler voice and
 * measures pitch, length, level and the largest jump between frames. The fixture loads a sample,
 * feeds pitch and trigger, and returns the left output. Two reference readers near the end rebuild
 * plain and stretched playback one frame at a time, and the sampler has to match them closely.
 * Other tests cover which samples stay alive across loads, and changes made from a second thread
 * while notes play.
 */
#include "dsp/common/ControlSignals.h"
#include "dsp/control/ADSR.h"
#include "dsp/sampler/Sampler.h"
#include "library/samples/Sample.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/ModuleRig.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

namespace
{
using P = ParameterId;

constexpr double rate = 48000.0;
// In frames, for lengths and indices, while rate stays a double for divisions.
constexpr int second = 48000;
constexpr int rootNote = 45;
constexpr double rootHertz = 110.0;

/** Two adjacent frames of the test tone are never further apart. */
constexpr double toneSlope = 2.0 * 3.1416 * rootHertz / rate;

double measureLargestJump (SignalView signal)
{
    return maxDifference (signal.first (signal.size() - 1), signal.subspan (1));
}

/** In seconds, up to the last frame that is not silent. */
double measureDuration (SignalView signal)
{
    // Searches from the back for the first value that is not exactly zero. A signal that is silent
    // throughout gives 0.
    return static_cast<double> (std::find_if (signal.rbegin(), signal.rend(), std::identity()).base() - signal.begin())
           / rate;
}

class Sampler : public testing::Test
{
protected:
    Sampler()
    {
        // Off by default here so that a note ends with its region; the loop tests turn it on
        // themselves.
        set ({ { P::samplerLoopOn, 0.0f } });
        rig.prepare();
    }

    void set (std::initializer_list<std::pair<ParameterId, float>> values)
    {
        for (const auto& [id, normalised] : values)
            rig.setNormalised (id, normalised);
    }

    // The cycles are analysed before the sampler gets the sample, so stretch mode finds them in
    // place. The returned pointer lets a test change the sample or watch its lifetime.
    std::shared_ptr<OMB_Sample> load (const Signal& signal, double sampleRate = rate)
    {
        auto sample = makeSample ({ signal }, rootNote, sampleRate);
        sample->analyseCycles();
        sampler.setSample (sample);
        return sample;
    }

    std::shared_ptr<OMB_Sample> loadTone() { return load (makeSine (rootHertz, rate, second)); }

    Signal play (int note, int length)
    {
        rig.feed (OMB_Sampler::In::pitch, static_cast<float> (note - noteAtPitchZero) / semitonesPerPitchUnit);
        // The start stands on the first frame alone and the gate is held after it, so carryOn()
        // can run further without triggering the note again.
        rig.feed (OMB_Sampler::In::trigger, { toSignal (Gate::start), toSignal (Gate::held) });
        return carryOn (length);
    }

    Signal carryOn (int length)
    {
        rig.run (length);
        return rig.output (OMB_Sampler::Out::left);
    }

    // Leaves out the first 2000 frames, which may hold the attack or the tail of the note before.
    double hear (int note) { return measureFrequency (slice (play (note, 12000), 2000), rate); }

    ModuleRig<OMB_Sampler> rig { OMB_ModuleId::sampler };
    OMB_Sampler& sampler = rig.module;
};
} // namespace

TEST_F (Sampler, PlaysTheNotesPitchWhateverTheFilesRate)
{
    load (makeSine (rootHertz, 32000.0, second), 32000.0);
    EXPECT_NEAR (hear (45), 110.0, 0.01);
    EXPECT_NEAR (hear (57), 220.0, 0.02);
    EXPECT_EQ (rig.output (OMB_Sampler::Out::right), rig.output (OMB_Sampler::Out::left));

    // The top of the range is one semitone up, so note 44 sounds like the root note.
    set ({ { P::samplerPitch, 1.0f } });
    EXPECT_NEAR (hear (44), 110.0, 0.01);

    // The file's rate no longer counts: 32000 frames meant for one second are read at 48000 a
    // second, and 110 Hz becomes 165.
    sampler.legacySampleRate = true;
    EXPECT_NEAR (hear (44), 165.0, 0.02);
}

TEST_F (Sampler, WithoutKeyFollowOnlyTheRootNoteTransposes)
{
    const auto sample = loadTone();
    set ({ { P::samplerKeyFollow, 0.0f } });
    EXPECT_NEAR (hear (70), 110.0, 0.01);

    // The root changes on a sample that is already loaded, and the next note must pick it up. An
    // octave higher doubles the pitch, whatever key is played.
    sample->setRootNote (rootNote + 12);
    EXPECT_NEAR (hear (30), 220.0, 0.02);
}

TEST_F (Sampler, ShapesTheRegionWithItsFades)
{
    load (Signal (second, 1.0f));
    // The region is 24000 frames long. The attack takes half of it, 12000 frames, and the decay
    // half of the remaining 12000, so it starts at frame 18000 of the note. The ramps are halfway
    // at 6000 and 21000.
    set ({ { P::samplerStart, 0.25f },
           { P::samplerEnd, 0.75f },
           { P::samplerAttack, 0.5f },
           { P::samplerDecay, 0.5f } });
    const auto note = play (rootNote, second);

    // Up for half the region and down for its last quarter. The smoother lags by 99 frames.
    EXPECT_NEAR (note[6000 + 99], 0.5, 0.001);
    EXPECT_NEAR (note[15000], 1.0, 0.001);
    EXPECT_NEAR (note[21000 + 99], 0.5, 0.001);
    EXPECT_NEAR (measureDuration (note), 0.5, 0.0001);
    // Once the note is over, the position goes back to the region's start.
    EXPECT_EQ (sampler.getPlayPosition(), 0.25f);
}

TEST_F (Sampler, LoopNeverEndsTheNote)
{
    for (const auto end : { 1.0f, 0.125f })
    {
        set ({ { P::samplerLoopOn, 1.0f },
               { P::samplerEnd, end },
               { P::samplerLoopStart, end / 2.0f },
               { P::samplerLoopEnd, end } });

        // Loaded last: a new sample takes the points as they stand.
        load (Signal (4800, 1.0f));
        // Seven semitones below the root, the 4800 frames would last about 0.15 seconds without a
        // loop, so a level near 1 after half a second can come from the loop alone.
        EXPECT_GT (measureMean (slice (play (38, second), second / 2)), 0.99) << end;
        // The loop covers the second half of the region, so the position has to lie between half
        // of end and end.
        EXPECT_NEAR (sampler.getPlayPosition(), 0.75f * end, 0.25f * end);
    }
}

TEST_F (Sampler, CrossfadeHidesTheLoopsSeamAtAFractionalStep)
{
    // The loop starts on a crest and ends in a trough.
    loadTone();
    // The tone has 110 cycles in the sample, so 30.25 cycles in it stands at 1 and 40.75 cycles in
    // at -1. The bare seam jumps by almost 2.
    set ({ { P::samplerLoopOn, 1.0f },
           { P::samplerLoopStart, 30.25f / 110.0f },
           { P::samplerLoopEnd, 40.75f / 110.0f } });
    EXPECT_GT (measureLargestJump (play (40, second)), 1.9);

    set ({ { P::samplerLoopCrossfade, 0.5f } });
    // The first 500 frames are skipped because the note before was still looping and fades out
    // over them. Note 40 steps by about 0.75 frames, so its own slope stays well under the limit.
    EXPECT_LT (measureLargestJump (slice (play (40, second), 500)), toneSlope);
}

TEST_F (Sampler, RetriggerFadesTheOldTailOverTheNewStart)
{
    // Silent at first, so that what is heard after a retrigger is the tail alone.
    Signal step (second, 1.0f);
    std::fill_n (step.begin(), 1000, 0.0f);
    load (step);

    OMB_ADSR envelope;
    // The old note stood at 1, so its tail starts at 0.5. It fades over 256 frames and has 0.25
    // left at frame 128.
    envelope.noteStartLevel = 0.5f;
    sampler.setEnvelopeSource (envelope);
    play (rootNote, 5000);

    const auto retriggered = play (rootNote, 5000);
    EXPECT_NEAR (retriggered[0], 0.5, 0.001);
    EXPECT_NEAR (retriggered[128], 0.25, 0.001);
    EXPECT_EQ (measurePeak (slice (retriggered, 257, 999)), 0.0);

    set ({ { P::samplerRetriggerCrossfade, 0.0f } });
    EXPECT_EQ (measurePeak (slice (play (rootNote, 5000), 0, 999)), 0.0);

    set ({ { P::samplerRetriggerCrossfade, 1.0f } });
    // Tails are allowed again, but the note has been stopped before the retrigger, so there is
    // nothing to fade.
    sampler.stopPlaying();
    EXPECT_EQ (measurePeak (slice (play (rootNote, 5000), 0, 999)), 0.0) << "a note that has ended leaves no tail";

    // Leaves 48 frames or one millisecond of the sample, much less than the 256 frames of a full
    // tail.
    set ({ { P::samplerStart, 0.999f } });
    EXPECT_NEAR (measureDuration (play (rootNote, 500)), 0.001, 0.0001) << "the tail fits into what is left";
}

TEST_F (Sampler, StretchSetsTheLengthAndTheNoteSetsThePitch)
{
    loadTone();
    set ({ { P::samplerStretchOn, 1.0f } });

    const struct
    {
        // The length parameter has eight steps, 0 to 7. Step 1 plays the one-second sample in a
        // quarter of its time, step 3 in its own and step 4 in twice that, while the note changes
        // the pitch alone.
        int lengthStep, note;
        double seconds, hertz;
    } cases[] { { 3, 45, 1.0, 110.0 }, { 3, 57, 1.0, 220.0 }, { 1, 45, 0.25, 110.0 }, { 4, 33, 2.0, 55.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        set ({ { P::samplerStretchLength, static_cast<float> (c.lengthStep) / 7.0f } });
        const auto note = play (c.note, 3 * second);
        const auto body = slice (note, 2400, static_cast<int> (0.8 * c.seconds * rate));

        EXPECT_NEAR (measureDuration (note), c.seconds, 0.03);
        EXPECT_NEAR (measureAmplitude (body, c.hertz, rate), 1.0, 0.01);
        // The limit grows with the pitch, as a tone at 220 Hz has twice the slope. Below the root
        // it stays where it is.
        EXPECT_LT (measureLargestJump (note), 1.2 * toneSlope * std::max (1.0, c.hertz / rootHertz));
    }
}

TEST_F (Sampler, SplitMovesWhereTheStretchBegins)
{
    loadTone();
    set ({ { P::samplerStretchOn, 1.0f }, { P::samplerStretchLength, 4.0f / 7.0f } });
    const auto automatic = measureDuration (play (rootNote, 3 * second));

    set ({ { P::samplerStretchSplit, 1.0f } });
    // At twice the length, each cycle read at its own speed instead of stretched saves one cycle's
    // time. A difference of 32 / 110 seconds thus means that the stretch begins 32 cycles later.
    EXPECT_NEAR (automatic - measureDuration (play (rootNote, 3 * second)), 32.0 / rootHertz, 0.002);
}

TEST_F (Sampler, HoldKeepsADecayingSoundAtOneLevel)
{
    auto decaying = makeSine (rootHertz, rate, second);

    // Falls to 0.37 of its level within the second, so a hold that let the decay through would
    // show at once.
    for (int i = 0; i < second; ++i)
        decaying[i] *= std::exp (static_cast<float> (-i) / second);

    load (decaying);
    set ({ { P::samplerStretchOn, 1.0f }, { P::samplerStretchLength, 1.0f } });
    const auto note = play (rootNote, 6 * second);
    const auto held = measureAmplitude (slice (note, second / 2, second), rootHertz, rate);

    // The tone passes 0.94 about 0.06 seconds in, so that is where the hold takes its level from.
    EXPECT_NEAR (held, 0.94, 0.02);

    // Each window of 4800 frames holds eleven whole cycles at 110 Hz.
    for (int start = second; start < 6 * second; start += 4800)
        ASSERT_NEAR (measureAmplitude (slice (note, start, start + 4800), rootHertz, rate), held, 0.003) << start;
}

TEST_F (Sampler, StretchedNoteIsRetriggeredLeftAndEnteredWithoutAClick)
{
    loadTone();
    set ({ { P::samplerStretchOn, 1.0f } });
    // All parts are joined into one signal, so the final check for jumps also covers the seams
    // between them: the retrigger, the switch out of stretch mode and the one back into it.
    auto heard = play (50, 5000);
    const auto append = [&] (const Signal& more) { heard.insert (heard.end(), more.begin(), more.end()); };

    append (play (50, 5000));

    for (const auto stretch : { 0.0f, 1.0f })
    {
        set ({ { P::samplerStretchOn, stretch } });
        append (carryOn (5000));
        // The last 2000 frames belong to the part just added, which shows that the note is still
        // sounding after the switch.
        EXPECT_NEAR (measurePeak (slice (heard, static_cast<int> (heard.size()) - 2000)), 1.0, 0.01);
    }

    EXPECT_LT (measureLargestJump (heard), 3.0 * toneSlope);
}

TEST_F (Sampler, SampleWithoutCyclesPlaysPlainlyInStretchMode)
{
    load (Signal (4800, 1.0f));
    set ({ { P::samplerStretchOn, 1.0f }, { P::samplerStretchLength, 1.0f } });
    // A constant offers no cycles to walk, so the note lasts its plain 4800 frames although the
    // longest setting was asked for.
    EXPECT_NEAR (measureDuration (play (rootNote, second)), 0.1, 0.0001);
}

TEST_F (Sampler, AbsurdSamplesStayFiniteAndTheNextOnePlays)
{
    for (const auto fileRate : { 1.0, rate, 2.0e9 })
    {
        // The amplitude is close to the largest float, about 3.4e38, so that adding two frames can
        // already overflow.
        const auto sample = load (makeSine (rootHertz, rate, 9600, 3.0e38), fileRate);

        for (const auto root : { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
        {
            sample->setRootNote (root);

            // The one value drives three parameters: 0 stretches, 1 loops, and a NaN stays a NaN
            // in 1 - on and reaches them all.
            for (const auto on : { 0.0f, 1.0f, std::nanf ("") })
            {
                set ({ { P::samplerStretchOn, 1.0f - on }, { P::samplerLoopOn, on }, { P::samplerLoopStart, on } });
                EXPECT_TRUE (isFinite (play (127, 1000)) && isFinite (play (0, 1000)));
            }
        }
    }

    // Back to plain playback on the same sampler: a NaN left in its state by the rounds above
    // would spoil this note.
    set ({ { P::samplerStretchOn, 0.0f }, { P::samplerLoopOn, 0.0f } });
    loadTone();
    EXPECT_NEAR (hear (rootNote), rootHertz, 0.01);
}

TEST_F (Sampler, OnlyALoadFreesASampleAndNeverTheOneBeingRead)
{
    // The pointer that load() returns dies with the statement, so a weak pointer tells whether the
    // sampler itself still holds the sample.
    const std::weak_ptr first = loadTone();
    play (rootNote, 1000);

    // Nothing runs between this load and the next, so the voice never gets to read this sample.
    // The next load may free it, while the first is still the one last read.
    const std::weak_ptr unheard = loadTone();
    sampler.clearSample();
    EXPECT_EQ (sampler.getSample(), nullptr);
    EXPECT_EQ (sampler.getPlayPosition(), 0.0f);

    const std::weak_ptr third = loadTone();
    EXPECT_TRUE (unheard.expired());
    EXPECT_EQ (sampler.getSample(), third.lock());

    EXPECT_EQ (measurePeak (carryOn (1000)), 0.0) << "a new sample ends the note";
    // The voice has moved on to the third sample by now, yet the first stays until the next load,
    // since rendering must not free memory.
    EXPECT_FALSE (first.expired());

    loadTone();
    EXPECT_TRUE (first.expired());
}

TEST_F (Sampler, SamplesAndPointsChangeWhileNotesPlay)
{
    const TestThread editor (
        [&]
        {
            // The fixed seed repeats the same edits in each run; their timing against the notes
            // still varies.
            juce::Random random (1);

            for (int round = 0; round < 20; ++round)
            {
                // Between 300 and 12299 frames, so points and positions from a long sample often
                // lie beyond the end of the next.
                load (makeSine (rootHertz, rate, 300 + random.nextInt (12000)));

                for (int move = 0; move < 2000; ++move)
                    for (const auto id : { P::samplerStart, P::samplerEnd, P::samplerLoopStart, P::samplerLoopEnd,
                                           P::samplerLoopCrossfade, P::samplerStretchOn, P::samplerStretchLength,
                                           P::samplerStretchSplit, P::samplerLoopOn })
                        if (random.nextInt (50) == 0)
                            rig.setNormalised (id, random.nextFloat());

                if (random.nextBool())
                    sampler.clearSample();
            }
        });

    const Deadline deadline;

    // Plays at least one note even if the editor has finished already.
    do
    {
        const auto note = play (57, 1000);
        EXPECT_TRUE (isFinite (note) && measurePeak (note) < 4.0);
        ASSERT_FALSE (deadline.hasPassed()) << "The editor's changes take too long";
    } while (! editor.isDone());
}

namespace
{
/** The plain reader worked out frame by frame: the loop's seam blended into a copy of the audio, the region's fades,
    and the loop, for one note from a gain of 0.
*/
struct StepByStepReader
{
    // All but the flag are normalised parameter values. The reader does not use fineTune; the test
    // turns it into the step it passes to next().
    struct Points
    {
        float start, end, loopStart, loopEnd, attack, decay, crossfade, fineTune;
        bool looping;
    };

    StepByStepReader (const OMB_Sample& sample, const Points& points) : p (points)
    {
        n = sample.numSamples;
        x.assign (sample.audio.getReadPointer (0), sample.audio.getReadPointer (0) + sample.audio.getNumSamples());

        // The seam: the frames before the loop's end fade out while those before its start fade in, and the end
        // frame itself reads as the start's.
        const auto w = static_cast<int> (n * p.loopStart), m = static_cast<int> (n * p.loopEnd);
        // With 44100 frames and the points of the test below, w is 13230 and m is 24255. A quarter
        // of the 11025 frames between them gives a blend of 2756. A loop that ends before it
        // starts gives 0.
        auto b = static_cast<int> (std::max (0, static_cast<int> (n * p.loopEnd - n * p.loopStart)) * p.crossfade);
        // The blend reads the b frames before the loop's start, so b must not reach back past
        // frame 0.
        b = std::min (b, w);
        // The blend reads from this untouched copy, so a frame that is already mixed never enters
        // another mix.
        const auto original = x;

        for (int i = 0; p.looping && i < b; ++i)
            x[m - b + i] = original[m - b + i] * (1.0f - i / static_cast<float> (b))
                           + original[w - b + i] * (i / static_cast<float> (b));

        if (p.looping && b > 0)
            x[m] = original[w];

        // The loop stays inside the region: it starts no earlier than the region and ends no
        // later. Its end is kept at frame 10 or above.
        loopStart = static_cast<float> (std::max (w, static_cast<int> (n * p.start)));
        loopEnd = static_cast<float> (std::max (std::min (static_cast<int> (n * p.end), m), 10));
        position = n * p.start;
    }

    float envelope (float t)
    {
        // For the test's 44100 frames, s is 4410 and e is 39690. An attack of 0.2 rises for 7056
        // frames. A decay of 0.6 leaves 0.4 of the other 28224 frames, so the fall starts near
        // 28400, beyond the loop's end, and a looping note keeps its full level.
        const auto s = n * p.start, e = n * p.end, r = e - s;
        float level;

        if (t < s + r * p.attack)
            level = (t - s) / (r * p.attack);
        else if (const auto decayStart = e - r * (1 - p.attack) * (1 - p.decay); t < decayStart)
            level = 1;
        else
            level = (e - t) / std::max (1.0f, e - decayStart);

        // Values below a millionth, negative ones included, count as silence.
        return level < 0.000001f ? 0.0f : std::min (level, 1.0f);
    }

    float next (double step)
    {
        if (! playing)
            return 0.0f;

        // Cutting off the fraction gives the frame below, as the position is never negative. The
        // fraction f then mixes that frame with the next, which is why the check below needs t + 1
        // to exist.
        const auto t = static_cast<int> (position);
        const auto f = position - t;

        if (t + 1 >= static_cast<int> (x.size()))
            return playing = false, 0.0f;

        auto y = static_cast<float> ((1 - f) * x[t] + f * x[t + 1]);
        // Moves a hundredth of the way at each output frame. On a steady ramp this settles 99
        // frames behind, the lag the fade test allows for.
        gain -= (gain - envelope (static_cast<float> (t))) * 0.01f;
        y *= gain;

        auto q = position + step;

        // A step longer than the loop can still be past the end after one wrap, so it wraps a
        // second time, but no more.
        for (int wrap = 0; p.looping && wrap < 2 && q >= loopEnd; ++wrap)
            q = q - loopEnd + loopStart;

        position = q;
        // Tested after the loop has wrapped the position, so a loop inside the region keeps the
        // note alive.
        playing = q < static_cast<float> (x.size()) * p.end - 1.0f;
        return y;
    }

    Points p;
    int n;
    std::vector<float> x;
    float loopStart, loopEnd, gain = 0.0f;
    double position;
    bool playing = true;
};
} // namespace

TEST_F (Sampler, ReadsItsRegionAndLoopAsWorkedOutFrameByFrame)
{
    // Two partials, so that a frame read from the wrong place shows.
    auto tone = makeSine (rootHertz, 44100.0, 44100);
    const auto overtone = makeSine (347.0, 44100.0, 44100, 0.3);
    std::transform (tone.begin(), tone.end(), overtone.begin(), tone.begin(), std::plus());

    for (const auto looping : { true, false })
    {
        // In the order of the struct's fields. The loop lies within the region and the crossfade
        // fits in front of it, so no point is clamped.
        const StepByStepReader::Points points { 0.1f, 0.9f, 0.3f, 0.55f, 0.2f, 0.6f, 0.25f, 0.6f, looping };
        set ({ { P::samplerLoopOn, looping ? 1.0f : 0.0f },
               { P::samplerStart, points.start },
               { P::samplerEnd, points.end },
               { P::samplerLoopStart, points.loopStart },
               { P::samplerLoopEnd, points.loopEnd },
               { P::samplerAttack, points.attack },
               { P::samplerDecay, points.decay },
               { P::samplerLoopCrossfade, points.crossfade },
               { P::samplerPitch, points.fineTune } });
        const auto sample = load (tone, 44100.0);
        StepByStepReader reference (*sample, points);

        constexpr int note = 52;
        // Note 52 is 8 semitones below 60 and the fine tune adds 2 * 0.6 - 1 = 0.2, which makes
        // -7.8.
        const auto semitones = 48.0f * static_cast<float> (note - 60) / 48.0f + (2.0f * points.fineTune - 1.0f);
        // The rounded constants have to stay as they are. With 261.6256 for 261.62, each step
        // would be 0.002 percent longer, and after 96000 steps the reader would be almost three
        // frames off.
        const auto step = 261.62 * std::pow (1.0594631, static_cast<double> (semitones))
                          / (sample->getRootFrequency() / (44100.0 / rate));

        const auto played = play (note, 2 * second);
        Signal expected;

        for (int i = 0; i < 2 * second; ++i)
            expected.push_back (reference.next (step));

        // Looping, it plays on; otherwise it runs through its decay to the end.
        EXPECT_EQ (measurePeak (slice (expected, second)) > 0.5, looping);
        EXPECT_LT (maxDifference (played, expected), 1.0e-6) << looping;
    }
}

namespace
{
/** A note in stretch mode worked out sample by sample: the plain reader up to the first cycle, then the voice that
    walks the cycles, blended in over 2 ms.
*/
struct StepByStepStretch
{
    // Keeps a reference to the sample's analysis, so the sample must outlive this reader.
    StepByStepStretch (const OMB_Sample& sample, double pitchStep, double factor, bool holding)
        : a (*sample.getCycleAnalysis()), v (pitchStep), hold (holding)
    {
        x.assign (sample.audio.getReadPointer (0), sample.audio.getReadPointer (0) + sample.audio.getNumSamples());
        // File frames for each output frame at natural speed: 44100 / 48000 = 0.91875. The pitch
        // step v contains it too, so v / ratio is the transposition alone.
        ratio = sample.sampleRate / rate;
        body = ratio / factor;
        // Before the stretch begins, the speed follows the square root of the transposition: two
        // octaves up, a factor of 4, walks twice as fast. The floor of 0.001 keeps the speed above
        // zero.
        attack = std::sqrt (std::max (v / ratio, 0.001)) * ratio;
    }

    float hermite (double at) const
    {
        // A cubic over the four frames around the position. It meets y (0) at t = 0 and y (1) at t
        // = 1, so there is no step between frames. Beyond either end the outermost frame repeats.
        const auto i = std::floor (at);
        const auto t = at - i;
        const auto y = [&] (int k)
        { return static_cast<double> (x[std::clamp (static_cast<int> (i) + k, 0, static_cast<int> (x.size()) - 1)]); };
        const auto c1 = (y (1) - y (-1)) / 2, c3 = (y (2) - y (0)) / 2 + 2 * (y (0) - y (1)) + c1;
        const auto c2 = -(y (0) - y (1) + c1 + c3);
        return static_cast<float> (((c3 * t + c2) * t + c1) * t + y (0));
    }

    // Gives nothing once the position has passed the last cycle. T has one entry more than there
    // are cycles, as each cycle needs both its boundaries, and at least one cycle must exist.
    std::optional<double> render()
    {
        const auto& T = a.cyclePositions;
        const auto& M = a.cycleAmplitudes;
        const auto& E = a.cycleLevels;
        const auto& Bv = a.leftAtBoundary;
        const auto count = a.getNumCycles();
        const auto r0 = a.loopFirstCycle, r1 = a.loopLastCycle;
        const auto holding = hold && a.valid && 0 <= r0 && r0 < r1;
        auto k = std::clamp (cycle, 0, count - 1);

        if (holding)
        {
            const auto low = T[r0], high = T[r1];

            // The position runs to and fro between the two boundaries. What it overshoots is
            // reflected: with high at 1000, 1003 becomes 997 and the walk turns back. The limit
            // keeps a large overshoot from leaving the loop on the other side.
            if (direction >= 1 && voicePosition >= high)
                direction = -1, voicePosition = high - std::min (voicePosition - high, high - low);
            else if (direction < 0 && voicePosition <= low)
                direction = 1, voicePosition = low + std::min (low - voicePosition, high - low);
        }
        else
        {
            direction = 1;
        }

        // Starts from the last cycle found, so few steps are needed. The second search serves the
        // way back while holding.
        while (k + 1 < count && voicePosition >= T[k + 1])
            ++k;
        while (k > 0 && T[k] > voicePosition)
            --k;
        cycle = k;

        if (voicePosition >= T.back())
            return {};

        // The sound is a mix of this cycle and the next, both read at the same phase, with w
        // saying how far the position lies between the boundaries. The last cycle has no successor
        // and is mixed with itself.
        const auto k2 = std::min (k + 1, count - 1);
        const auto len1 = T[k + 1] - T[k], len2 = T[k2 + 1] - T[k2];
        const auto w = std::clamp ((voicePosition - T[k]) / len1, 0.0, 1.0);
        const auto amplitude = [&] (int c) { return std::max (1.0e-6, static_cast<double> (M[c])); };
        // Subtracting a line that rises by the difference between the boundaries brings the
        // cycle's end level with its start, so the phase can wrap without a step. Dividing by the
        // amplitude makes both cycles equally loud before they are mixed; g puts the level back.
        const auto c1 = (hermite (T[k] + len1 * phase) - (Bv[k + 1] - Bv[k]) * phase) / amplitude (k);
        const auto c2 = (hermite (T[k2] + len2 * phase) - (Bv[k2 + 1] - Bv[k2]) * phase) / amplitude (k2);

        auto g = amplitude (k2) * w + amplitude (k) * (1 - w);

        // Scales the mix from its own level to that of the loop's first cycle, so a decaying sound
        // does not swell and fade as the position runs to and fro.
        if (holding && k >= r0)
            g = E[r0] / std::max (1.0e-6, (1 - w) * E[k] + w * E[k2]) * g;

        // The last cycle fades to silence as the position crosses it, so the note ends without a
        // click.
        if (k == count - 1)
            g *= 1 - w;

        const auto sample = g * (c2 * w + c1 * (1 - w));
        // The phase moves by the pitch step and the position by the stretch, which is what
        // separates pitch from length. At note 50, v is about 1.226 and a cycle of 401 frames
        // takes 327 output frames, or 147 Hz.
        phase += v / ((1 - w) * len1 + w * len2);
        phase -= std::floor (phase);
        voicePosition += direction * (k < a.startCycle ? attack : body);
        return sample;
    }

    float next()
    {
        if (! playing)
            return 0.0f;

        const auto& T = a.cyclePositions;

        if (! voiceActive && T[0] <= position)
        {
            voiceActive = true;
            // Takes over where the plain reader stands. The phase is set to the share of the cycle
            // already covered, so the voice joins the wave at the same point.
            voicePosition = std::max (T[0], position);
            direction = 1;
            cycle = 0;
            while (cycle + 1 < a.getNumCycles() && T[cycle + 1] <= voicePosition)
                ++cycle;
            const auto share = (voicePosition - T[cycle]) / (T[cycle + 1] - T[cycle]);
            phase = share - std::floor (share);
            blendStep = ratio, blendPosition = position;
            // 96 output frames at the test rate.
            blendLength = blendCount = static_cast<int> (0.002 * rate);
        }

        if (! voiceActive)
        {
            const auto t = static_cast<int> (position);
            const auto f = position - t;
            const auto y = static_cast<float> ((1 - f) * x[t] + f * x[t + 1]);
            // Up to the first cycle, the file runs at its natural speed whatever the note.
            position += ratio;
            playing = position < static_cast<double> (x.size()) - 1;
            return y;
        }

        const auto rendered = render();
        auto y = rendered.value_or (0.0);

        if (blendCount > 0)
        {
            // A raised cosine that starts at 0, reaches 0.5 after 48 of the 96 frames and nears 1
            // at the end. Meanwhile the old reader goes on from where it stood, at its own speed.
            const auto k =
                0.5 - 0.5 * std::cos ((1.0 - blendCount / static_cast<double> (blendLength)) * 3.14159265358979);
            y = hermite (blendPosition) * (1 - k) + k * y;
            blendPosition += blendStep;
            --blendCount;
        }

        // The position follows the voice, and the note is over when either the cycles or the audio
        // run out.
        position = voicePosition;
        playing = rendered.has_value() && voicePosition < static_cast<double> (x.size()) - 1;
        return static_cast<float> (y);
    }

    const omb::CycleAnalysis& a;
    std::vector<float> x;
    double v, ratio, body, attack;
    bool hold;

    bool playing = true, voiceActive = false;
    double position = 0, voicePosition = 0, phase = 0, blendPosition = 0, blendStep = 0;
    int cycle = 0, direction = 1, blendCount = 0, blendLength = 1;
};
} // namespace

TEST_F (Sampler, StretchesAsWorkedOutSampleBySample)
{
    // A decaying tone with an overtone, recorded at another rate.
    auto tone = makeSine (rootHertz, 44100.0, 44100);
    const auto overtone = makeSine (347.0, 44100.0, 44100, 0.3);

    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = (tone[i] + overtone[i]) * std::exp (-static_cast<float> (i) / 44100.0f);

    const struct
    {
        float length;
        double factor;
        // The longest setting stretches by 4 and holds; the third of the eight steps halves the
        // length and lets the note end.
        bool hold;
    } cases[] { { 1.0f, 4.0, true }, { 2.0f / 7.0f, 0.5, false } };

    for (const auto& c : cases)
    {
        set ({ { P::samplerStretchOn, 1.0f }, { P::samplerStretchLength, c.length } });
        const auto sample = load (tone, 44100.0);
        // Stops here on failure, as the reference reader depends on the cycles.
        ASSERT_TRUE (sample->getCycleAnalysis()->valid);

        constexpr int note = 50;
        const auto step = 261.62 * std::pow (1.0594631, static_cast<double> (48.0f * (note - 60) / 48.0f))
                          / (sample->getRootFrequency() / (44100.0 / rate));
        StepByStepStretch reference (*sample, step, c.factor, c.hold);

        const auto played = play (note, 3 * second);
        Signal expected;

        for (int i = 0; i < 3 * second; ++i)
            expected.push_back (reference.next());

        // Makes sure the comparison is not one of silence with silence: the held note still sounds
        // after two seconds, while the halved one ended after about half a second.
        EXPECT_EQ (measurePeak (slice (expected, 2 * second)) > 0.1, c.hold);
        EXPECT_LT (maxDifference (played, expected), 2.0e-6) << c.length;
    }
}
