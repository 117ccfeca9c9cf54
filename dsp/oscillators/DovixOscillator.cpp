/*
 * Renders the sub oscillator chunk by chunk through one of two renderers, chosen anew in each
 * process call. Pitch and note are taken from the first sample, while the gates are searched
 * sample by sample. On the Dovix II path the fade first decides whether to play; then the
 * frequency, the phase hand-over and the lock are settled in that order, as the lock depends on
 * whether the frequency is gliding. sampleCounter is compared with the analog oscillator's count,
 * so it advances in silent chunks as well.
 */
#include "dsp/oscillators/DovixOscillator.h"

#include "core/common/Notes.h"
#include "dsp/oscillators/AnalogOscillator.h"

namespace
{
constexpr int lowestHighNote = 60;

// The overtones at full level: -20, -32 and -55 dB.
constexpr float secondHarmonicGain = 0.1f;
constexpr float thirdHarmonicGain = 0.025118922504317f;
constexpr float fourthHarmonicGain = 0.001778280438382f;
} // namespace

/** What the keyboard asks for in one chunk. */
struct OMB_DovixOscillator::Input
{
    int getPitchClass() const noexcept { return note % notesPerOctave; }
    bool isHighNote() const noexcept { return wraps && note >= lowestHighNote; }

    bool hasNoteStart() const noexcept
    {
        return std::any_of (gates, gates + numSamples, [] (float gate) { return toGate (gate) == Gate::start; });
    }

    int numSamples;
    float pitch;
    int note;
    const float* gates;
    bool wraps;
};

OMB_DovixOscillator::OMB_DovixOscillator()
    : OMB_Module_DSP ({ ModuleType::dovixOscillator, "DovixOscillator", 4, 4, 6 })
{
    reset();
}

void OMB_DovixOscillator::reset()
{
    clearOutputs();

    for (auto& smoother : levelSmoothers)
        smoother.reset();

    fade.reset (sampleRate);
    glide.reset();
    // With 0 here, a mute cannot hold a note from before the reset.
    lastFrequency = 0.0f;
}

void OMB_DovixOscillator::process (int numSamples)
{
    const Input input { .numSamples = numSamples,
                        .pitch = readInput (In::pitch, numSamples)[0],
                        .note = static_cast<int> (readInput (In::note, numSamples)[0]),
                        .gates = readInput (In::gate, numSamples),
                        .wraps = real (Slot::wrapOn) != 0.0f };

    if (dovix2Enabled)
        processDovix2 (input);
    else
        processClassic (input);

    sampleCounter += numSamples;
}

void OMB_DovixOscillator::processClassic (const Input& input) noexcept
{
    // Leaves no fade, wait or glide behind for a later switch to Dovix II.
    fade.open();
    glide.reset();

    // Returning before beginPlaying keeps noteClass, and puts off a pending phase hand-over until
    // a note sounds.
    if (input.isHighNote())
        return clearOutputs();

    beginPlaying (input, false);
    classic.render (makeChunk (input, getClassicFrequency (input)),
                    real (Slot::phaseResetOn) != 0.0f && mayRestartPhase());
}

void OMB_DovixOscillator::processDovix2 (const Input& input) noexcept
{
    using Action = DovixFade::Action;
    using OnNote = Dovix2Renderer::OnNote;

    const auto mute = input.isHighNote() && ! aboveC3;
    const auto action = fade.beginChunk (mute, envelopeRunning, input.hasNoteStart());

    if (action == Action::staySilent)
        return clearOutputs();

    const auto frequency = getDovix2Frequency (input, mute);
    beginPlaying (input, true);
    const auto lock = computeLock (frequency, input.numSamples);

    if (action == Action::resynchronise && ! resynchronise (lock, input.numSamples))
        return clearOutputs();

    const OnNote onNote { .restarts = mayRestartPhase(), .fromSilence = action == Action::playFromNoteStart };
    const auto chunk = makeChunk (input, frequency);

    dovix2.render (chunk, lock, onNote, getAlignment());
    // Only the mix fades; the ports of the single partials keep their full level.
    fade.apply (chunk.mix, chunk.numSamples);
}

LowC OMB_DovixOscillator::getLowC (int pitchClass) const noexcept
{
    // Another thread may change the mode, so one read serves both tests.
    const int currentMode = mode;

    if (pitchClass != 0 || currentMode == plainCMode)
        return LowC::none;

    return currentMode == lowCMode && glideOn ? LowC::gliding : LowC::jump;
}

float OMB_DovixOscillator::getClassicFrequency (const Input& input) const noexcept
{
    return input.wraps ? getWrappedDovixFrequency (input.pitch, getLowC (input.getPitchClass()))
                       : getUnwrappedDovixFrequency (input.pitch);
}

float OMB_DovixOscillator::getDovix2Frequency (const Input& input, bool mute) noexcept
{
    // Stays false on every path but the one through glide.track, so a held note can still be
    // locked.
    gliding = false;

    // A fade-out stays on the note that it leaves.
    if (mute && lastFrequency > 0.0f)
        return lastFrequency;

    if (! (input.wraps && glideSource))
        return lastFrequency = getClassicFrequency (input);

    // There is no earlier frequency to hold. lastFrequency stays 0 and the glide is not moved to a
    // muted note.
    if (mute)
        return getClassicFrequency (input);

    lastFrequency = glide.track (input.pitch, glideSource(), getLowC (input.getPitchClass()));
    gliding = glide.isGliding();
    return lastFrequency;
}

/** Shows the note, and takes the phase over if the other renderer played last. */
void OMB_DovixOscillator::beginPlaying (const Input& input, bool usesDovix2) noexcept
{
    noteClass = input.getPitchClass();

    // The phase moves across only in the first playing chunk after a switch. Copying it in later
    // chunks would overwrite what the active renderer has advanced.
    if (usesDovix2 && ! previousDovix2Enabled)
        dovix2.masterPhase = classic.getFundamentalPhase();
    else if (previousDovix2Enabled && ! usesDovix2)
        classic.setFundamentalPhase (dovix2.masterPhase);

    previousDovix2Enabled = usesDovix2;
}

DovixChunk OMB_DovixOscillator::makeChunk (const Input& input, float frequency) noexcept
{
    const auto overtones = omb::decibelsToGain (real (Slot::overtonesLevel));
    const auto intensity = omb::decibelsToGain (real (Slot::intensity));
    // The overtones level scales all three harmonics, intensity only the second and fourth. With
    // gains of 0.5 and 2, the second stays at 0.1 while the third halves to about 0.0126.
    const PerPartial<float> targets { omb::decibelsToGain (real (Slot::subLevel)),
                                      overtones * secondHarmonicGain * intensity, overtones * thirdHarmonicGain,
                                      overtones * fourthHarmonicGain * intensity };
    PerPartial<const float*> levels;

    for (size_t partial = 0; partial < numDovixPartials; ++partial)
        levels[partial] = levelSmoothers[partial].fill (targets[partial], input.numSamples);

    // The third partial has no port of its own.
    auto* lastPort = writeOutput (Out::partial4);

    return { .numSamples = input.numSamples,
             .frequency = frequency,
             .inverseSampleRate = inverseSampleRate,
             .gates = input.gates,
             .levels = levels,
             .negatedSines = { writeOutput (Out::partial1), writeOutput (Out::partial2), lastPort, lastPort },
             .mix = writeOutput (Out::mix) };
}

bool OMB_DovixOscillator::wantsLock() const noexcept
{
    return lockToSynth && analogOscillator != nullptr && ! (synthChannelSilent != nullptr && *synthChannelSilent);
}

LockInfo OMB_DovixOscillator::computeLock (double frequency, int numSamples) const noexcept
{
    if (! wantsLock() || gliding)
        return {};

    // 0 as long as this module runs before the oscillator.
    const auto& sync = analogOscillator->getSyncState();
    // With this module at 4800 and a chunk of 64, an oscillator that has already run stands at
    // 4864: it is 64 ahead, and lockToOscillator winds its phase back by as much. This relies on
    // process adding the chunk to sampleCounter only at its end.
    const auto samplesAhead = sync.sampleCounter - sampleCounter;

    // Outside this range the two have not counted the same samples, so their phases cannot be
    // compared.
    if (samplesAhead < 0 || samplesAhead > numSamples)
        return {};

    auto lock = lockToOscillator (sync, frequency, static_cast<int> (samplesAhead), inverseSampleRate);

    // The mix holds the fundamental as -sin, and -sin (x + pi) equals sin (x), so half a turn
    // brings it in step.
    if (dovix2.isFundamentalInverted())
        lock.phase += std::numbers::pi;

    return lock;
}

/** Starts the fade-in, in phase with the synth if possible. False while it is better to stay silent. */
bool OMB_DovixOscillator::resynchronise (const LockInfo& lock, int numSamples) noexcept
{
    // If no lock is wanted, the lack of one is no reason to wait.
    if (fade.keepWaiting (wantsLock() && ! lock.valid, numSamples))
        return false;

    // A valid lock is enough for the jump, even if the oscillator is too detuned to be followed
    // afterwards.
    if (lock.valid)
        dovix2.jumpTo (lock.phase);
    else
        dovix2.resetPhases (getAlignment());

    fade.fadeIn();
    return true;
}
