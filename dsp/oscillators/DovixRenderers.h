#pragma once

#include "dsp/oscillators/DovixLock.h"
#include "dsp/oscillators/SineRecurrence.h"

#include <array>

/** The fundamental and harmonics 2, 3 and 4. */
constexpr std::size_t numDovixPartials = 4;

template <typename Value>
using PerPartial = std::array<Value, numDovixPartials>;

/** What a renderer reads and writes in one chunk. */
struct DovixChunk
{
    bool noteStartsAt (int i) const noexcept { return toGate (gates[i]) == Gate::start; }

    int numSamples;
    float frequency; ///< Of the fundamental, in Hz.
    float inverseSampleRate;
    const float* gates;
    PerPartial<const float*> levels;
    PerPartial<float*> negatedSines; ///< Where two are the same buffer, the higher partial is left in it.
    float* mix;
};

/** The first generation of the dovix: each partial is a sine with a phase of its own. */
class ClassicDovixRenderer
{
public:
    void render (const DovixChunk&, bool restartsOnNote) noexcept;

    /** For handing over to and from the other renderer without a jump. In radians. */
    double getFundamentalPhase() const noexcept { return sines.front().phase; }
    void setFundamentalPhase (double) noexcept;

private:
    PerPartial<SineRecurrence> sines;
};

/** Dovix II: all partials hang on one master phase, which can be locked to another oscillator. */
class Dovix2Renderer
{
public:
    /** How the phases start. */
    struct Alignment
    {
        bool lockToSynth;
        bool optimisePhase; ///< Offsets the partials against each other.
    };

    /** What the note starts in the chunk do. */
    struct OnNote
    {
        bool restarts;    ///< Each restarts the phases.
        bool fromSilence; ///< The mix is silent up to the first, which restarts the phases either way.
    };

    void render (const DovixChunk&, LockInfo, OnNote, Alignment) noexcept;

    void resetPhases (Alignment) noexcept;

    /** Puts the master phase where a lock wants it, with all partials sounding. */
    void jumpTo (double phase) noexcept;

    /** Whether the fundamental enters the mix negated, which a lock has to make up for. */
    bool isFundamentalInverted() const noexcept { return ! offsetsOptimised; }

    double masterPhase = 0.0; ///< In radians.

private:
    struct Partial
    {
        /** Silences it up to its first zero crossing after a restart: with an offset it would start with a click. */
        void awaitZeroCrossing (float* sines, int numSamples) noexcept;

        /** For a partial at or above the Nyquist frequency. */
        void skip (float* sines, int numSamples) noexcept;

        double offset = 0.0;
        float lastSine = 0.0f;
        bool started = true;
    };

    double getPhaseOf (std::size_t partial) const noexcept;
    void renderStretch (const DovixChunk&, LockInfo, int start, int length) noexcept;

    PerPartial<Partial> partials;
    bool offsetsOptimised = false;
};
