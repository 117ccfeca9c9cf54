#pragma once

#include <array>

/** How a band-limited step and a band-limited ramp differ from ideal ones, finely sampled. */
struct BandLimitTables
{
    static constexpr int pointsPerSample = 64;
    static constexpr int lengthInSamples = 72;

    /** The ideal step or corner lies this many samples into the tables. */
    static constexpr int latency = 4;

    static constexpr int stepLength = lengthInSamples * pointsPerSample;
    static constexpr int rampLength = stepLength - pointsPerSample;

    struct StepPoint
    {
        float value;
        float slope; ///< To the next point, leaving out the ideal step's jump.
    };

    /** The one copy. The first call computes it, and so must not come from the audio thread. */
    static const BandLimitTables& get();

    std::array<StepPoint, stepLength> bandLimitedStepTable;

    /** For a slope of 1 per sample. Element 0 stands for position -1. */
    std::array<float, rampLength + 1> bandLimitedRampTable;

private:
    BandLimitTables();
};
