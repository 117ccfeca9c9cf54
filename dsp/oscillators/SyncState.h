#pragma once

#include <cstdint>

/** What an oscillator publishes after each chunk, so that another can lock to it. */
struct SyncState
{
    bool phaseValid = false;
    double syncPhase = 0.0;         ///< Of the fundamental at the next sample, as a sine's, from 0 up to 2 pi.
    double syncFrequency = 0.0;     ///< Hz, as played.
    double baseFrequency = 0.0;     ///< Hz, without the pitch envelope and the waveform's limit.
    std::int64_t sampleCounter = 0; ///< Samples rendered so far.
};
