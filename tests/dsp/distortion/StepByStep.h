#pragma once

#include "dsp/distortion/circuits/CircuitCrossfader.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

/** What each circuit does with its stage's output at its own rate: twelve samples late, as the other rates are, and
    faded in over the first 50 ms. */
struct LateAndFadedIn
{
    float operator() (double stageOutput)
    {
        outputs.push_back (stageOutput);
        const auto y = outputs.size() > 12 ? outputs[outputs.size() - 13] : 0.0;
        const auto fade = std::min (20.0 * static_cast<double> (outputs.size() - 1) / 192000, 1.0);
        return static_cast<float> (static_cast<float> (y) * fade);
    }

    std::vector<double> outputs;
};

/** Plays one sine through a circuit at its own rate and through a reckoning of it step by step, with the drive and
    the crunch raised halfway, and expects the two to agree. The reference has process (x, drive, crunch). */
template <typename Circuit, typename Reference>
void expectToFollowStepByStep (CircuitCrossfader<Circuit>& circuit, Reference& reference, float firstCrunch,
                               float secondCrunch)
{
    const auto input = makeSine (110.0, circuitRate, circuitRate / 5, 0.8);
    Signal expected, output;

    for (size_t i = 0; i < input.size(); ++i)
    {
        const auto firstHalf = i < input.size() / 2;
        const auto drive = firstHalf ? 0.7f : 1.0f, crunch = firstHalf ? firstCrunch : secondCrunch;
        expected.push_back (reference.process (input[i], drive, crunch));
        output.push_back (circuit.processSample ({ input[i], 0.0f }, drive, crunch, circuitRate)[0]);
    }

    EXPECT_GT (measurePeak (expected), 0.1);
    EXPECT_LT (maxDifference (output, expected), 1.0e-6);
}
