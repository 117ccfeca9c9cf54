/*
 * Turns notes into schedules first and signals later: noteOn and noteOff update the held keys,
 * start a glide and set countdowns, which process then plays out sample by sample as gate, delayed
 * trigger and pitch. There is room for one waiting start and one waiting release, so a newer event
 * overwrites an older one of its kind. A glide sets out from currentPitch, which writePitch leaves
 * behind at the end of a chunk, so notes between two chunks continue from the pitch last played.
 */
#include "dsp/control/KeyboardFollow.h"

#include "dsp/common/ChunkMaths.h"
#include "dsp/common/Levels.h"

#include <utility>

namespace
{
constexpr float bendSmoothing = 0.005f;

/** The one retrigger mode that restarts the note which a note-off uncovers. */
constexpr int retriggerUncoveredNote = 1;

/** A retrigger that is asked for later in the chunk is brought forward to this sample. */
constexpr int latestRetriggerStart = 31;

/** Sixteen octaves. A glide sets out from the bent pitch and is then bent again, so a trill under a held wheel
    would otherwise climb until frequencies overflow.
*/
constexpr float furthestGlideStart = 4.0f;

float toPitch (int midiNote) noexcept
{
    return static_cast<float> ((midiNote - noteAtPitchZero) / static_cast<double> (semitonesPerPitchUnit));
}

int limitNote (int midiNote) noexcept
{
    return std::clamp (midiNote, 0, HeldNotes::highestNote);
}

/** The length in beats that a position of the glide control stands for. */
float tempoFraction (float normalised) noexcept
{
    constexpr std::array beats { 1.0f / 24, 1.0f / 16, 1.0f / 12, 3.0f / 32, 1.0f / 8, 1.0f / 6, 3.0f / 16, 1.0f / 4,
                                 1.0f / 3,  3.0f / 8,  1.0f / 2,  2.0f / 3,  3.0f / 4, 1.0f,     4.0f / 3,  3.0f / 2,
                                 2.0f,      3.0f,      4.0f,      8.0f,      16.0f,    32.0f };
    constexpr auto numSteps = static_cast<int> (beats.size());

    // With 22 lengths, 0.5 gives step 11, two thirds of a beat; 1.0 gives 22, which the clamp
    // brings back to the last, 32 beats.
    const auto step = static_cast<int> (static_cast<double> (normalised) * numSteps);
    return beats[static_cast<size_t> (std::clamp (step, 0, numSteps - 1))];
}
} // namespace

OMB_KeyboardFollow::OMB_KeyboardFollow() : OMB_Module_DSP ({ ModuleType::keyboardFollow, "KeyboardFollow", 0, 5, 9 })
{
    reset();
}

void OMB_KeyboardFollow::reset()
{
    // A delayed trigger that is still pending now falls due on the very next sample, since both
    // counters stand at 0.
    triggerCounter = triggerTarget = 0;
    smoothedBend = 0.0f;
}

void OMB_KeyboardFollow::noteOn (int midiNote, int sampleOffset) noexcept
{
    note = limitNote (midiNote);
    heldNotes.add (note);

    // Without an open gate there is nothing to slide from, so the glide begins and ends on the new
    // note.
    if (gateHeld)
        glideTo (note);
    else
        glide.start (toPitch (note), toPitch (note));

    // In legato a note joins the open gate without a new start. With a release waiting, though,
    // the gate is about to close, so the note takes the path below and starts afresh.
    if (gateHeld && isLegato() && ! releasePending)
    {
        startPending = false;
        return;
    }

    releasePending = false;
    scheduleStart (sampleOffset, real (Slot::triggerDelayTime) / inverseSampleRate + static_cast<float> (sampleOffset));
}

void OMB_KeyboardFollow::noteOff (int midiNote, int sampleOffset) noexcept
{
    if (heldNotes.isEmpty())
        return;

    heldNotes.remove (limitNote (midiNote));

    if (heldNotes.isEmpty())
    {
        note = limitNote (midiNote);
        // A start or trigger left waiting would open the gate again with no key down.
        startPending = false;
        delayedTriggerPending = false;
        scheduleRelease (sampleOffset);
        return;
    }

    glideTo (heldNotes.newest());

    if (shouldRetrigger())
        retrigger (sampleOffset);
}

void OMB_KeyboardFollow::releaseAllNotes (ReleaseOrder order) noexcept
{
    // Oldest first leaves the newest note as the glide's target throughout; newest first moves the
    // target back to the oldest. A retrigger scheduled on the way is undone by the last noteOff,
    // which drops the start and sets the release to sample 0.
    while (! heldNotes.isEmpty())
        noteOff (order == ReleaseOrder::oldestFirst ? heldNotes.oldest() : heldNotes.newest(), 0);
}

bool OMB_KeyboardFollow::shouldRetrigger() const noexcept
{
    return ! isLegato() && static_cast<int> (real (Slot::retriggerMode)) == retriggerUncoveredNote;
}

void OMB_KeyboardFollow::glideTo (int midiNote) noexcept
{
    glide.start (std::clamp (currentPitch, -furthestGlideStart, furthestGlideStart), toPitch (midiNote));
}

void OMB_KeyboardFollow::retrigger (int sampleOffset) noexcept
{
    // An offset of 10 releases at 10 and starts at 11; an offset of 40 is brought forward to
    // release at 30 and start at 31. The delayed trigger still counts from the offset as it was
    // given.
    const auto gateOffset = std::min (sampleOffset + 1, latestRetriggerStart);

    note = heldNotes.newest();
    scheduleRelease (gateOffset - 1);
    scheduleStart (gateOffset, real (Slot::triggerDelayTime) * sampleRate + static_cast<float> (sampleOffset) + 1.0f);
}

void OMB_KeyboardFollow::scheduleStart (int gateOffset, float triggerOffset) noexcept
{
    startPending = true;
    startOffset = gateOffset;

    delayedTriggerPending = true;
    triggerCounter = 0;
    triggerTarget = static_cast<int> (triggerOffset);
}

void OMB_KeyboardFollow::scheduleRelease (int sampleOffset) noexcept
{
    releasePending = true;
    releaseOffset = sampleOffset;
}

void OMB_KeyboardFollow::process (int numSamples)
{
    writeGates (numSamples);
    writePitch (numSamples);
    std::fill_n (writeOutput (Out::note), numSamples, static_cast<float> (note));
}

void OMB_KeyboardFollow::writeGates (int numSamples) noexcept
{
    auto* gates = writeOutput (Out::gate);
    auto* triggers = writeOutput (Out::delayedTrigger);

    // With nothing ahead both signals are constant, so one sample is worked out and copied over
    // the rest.
    const auto isEventAhead = startPending || releasePending || triggerCounter <= triggerTarget;
    const auto numComputed = isEventAhead ? numSamples : 1;

    for (int i = 0; i < numComputed; ++i)
    {
        const auto trigger = nextTrigger();
        const auto gate = nextGate();
        gates[i] = toSignal (gate);
        // The trigger has no release of its own and takes over the gate's on that sample.
        triggers[i] = toSignal (gate == Gate::release ? gate : trigger);
    }

    omb::holdLast (gates, numComputed, numSamples);
    omb::holdLast (triggers, numComputed, numSamples);
}

Gate OMB_KeyboardFollow::nextGate() noexcept
{
    // The offsets count down, so an event that lies beyond a short chunk falls due in a later one.
    const auto startIsDue = startPending && startOffset-- <= 0;
    const auto releaseIsDue = releasePending && releaseOffset-- <= 0;

    if (startIsDue)
    {
        gateHeld = true;
        startPending = false;
        return Gate::start;
    }

    if (releaseIsDue)
    {
        gateHeld = false;
        releasePending = false;
        return Gate::release;
    }

    return gateHeld ? Gate::held : Gate::off;
}

Gate OMB_KeyboardFollow::nextTrigger() noexcept
{
    // The counter stops once past its target, as a drone of some hours would make it overflow.
    if (triggerCounter > triggerTarget)
        return delayedTriggerPending ? Gate::off : Gate::held;

    const auto isDue = triggerCounter++ == triggerTarget;
    // The exchange lets the trigger fire once; if the last note-off has cleared the flag
    // meanwhile, the due sample passes as off.
    return isDue && std::exchange (delayedTriggerPending, false) ? Gate::start : Gate::off;
}

float OMB_KeyboardFollow::getGlideStep() const noexcept
{
    const auto secondsPerBeat = 60.0f / (useOwnTempo ? real (Slot::bpm) : getTempo());
    const auto seconds = tempoFraction (normalised (Slot::glide)) * secondsPerBeat;
    // At 120 bpm a quarter of a beat is 0.125 s, or 6000 steps at 48000 Hz. The lower bound of one
    // step keeps the phase step from exceeding 1.
    const auto numSteps = std::max (inverseSampleRate, seconds) / inverseSampleRate;
    return 1.0f / numSteps;
}

void OMB_KeyboardFollow::writePitch (int numSamples) noexcept
{
    const auto bendTarget = static_cast<float> (bendValue * (1.0 / semitonesPerPitchUnit) * real (Slot::bend));
    const auto tuning = real (Slot::globalTune) * (1.0f / semitonesPerPitchUnit);
    const auto glideStep = getGlideStep();
    const auto curve = real (Slot::curve);
    auto* pitch = writeOutput (Out::pitch);

    const auto isAtRest = glide.hasArrived() && omb::approach (smoothedBend, bendTarget, bendSmoothing) == smoothedBend;
    const auto numComputed = isAtRest ? 1 : numSamples;

    // Copies, which stay in registers: for all the compiler knows, writing a sample could change a member.
    auto running = glide;
    auto bend = smoothedBend;
    auto pitchWithBend = currentPitch;
    auto progress = glideShape.get();

    for (int i = 0; i < numComputed; ++i)
    {
        const auto position = running.advance (glideStep, curve);

        if (i == 0)
            chunkStartGlide = position;

        bend = omb::approach (bend, bendTarget, bendSmoothing);
        pitchWithBend = position.currentCv + bend;
        // Tuning is added to the output but kept out of currentPitch, or a glide, which starts
        // from there, would have it added twice.
        pitch[i] = pitchWithBend + tuning;
        progress = position.progress;
    }

    glide = running;
    smoothedBend = bend;
    currentPitch = pitchWithBend;
    glideShape = progress;

    omb::holdLast (pitch, numComputed, numSamples);
}
