#pragma once

#include "core/common/Relaxed.h"

#include <algorithm>
#include <array>

/** The outline of a signal's recent past: the highest and lowest sample of each short stretch. The audio thread adds
    to it, and any thread reads it.
*/
class ScopeBuffer
{
public:
    static constexpr std::size_t size = 2048;

    void add (const float* samples, int numSamples) noexcept
    {
        const auto samplesPerPoint = 2 + static_cast<int> (127.0f * zoom);

        for (int i = 0; i < numSamples; ++i)
        {
            runningMax = std::max (runningMax, samples[i]);
            runningMin = std::min (runningMin, samples[i]);

            if (++sampleCount >= samplesPerPoint)
                finishPoint();
        }
    }

    std::array<omb::Relaxed<float>, size> maxima, minima;
    omb::Relaxed<std::size_t> writePosition; ///< Just behind the newest point.
    omb::Relaxed<float> zoom { 1.0f };

private:
    static constexpr float beyondAnySample = 1000000.0f;

    void finishPoint() noexcept
    {
        const auto point = writePosition % size;
        maxima[point] = runningMax;
        minima[point] = runningMin;
        writePosition = point + 1;

        runningMax = -beyondAnySample;
        runningMin = beyondAnySample;
        sampleCount = 0;
    }

    float runningMax = -1.0f, runningMin = 1.0f;
    int sampleCount = 0;
};
