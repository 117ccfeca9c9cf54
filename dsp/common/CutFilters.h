#pragma once

#include "dsp/common/DirectForm.h"
#include "dsp/common/DoublePair.h"

/** The memory of a high cut followed by a low cut, on two channels side by side. */
class CutFilters
{
public:
    struct Response
    {
        FilterCoefficients<2> highCut, lowCut;
    };

    /** The inputs and the outputs may be the same. */
    void process (const Response& response, std::array<const float*, 2> inputs, std::array<float*, 2> outputs,
                  int numSamples) noexcept
    {
        auto high = highCut, low = lowCut;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto darkened = high.processSample (response.highCut, { inputs[0][i], inputs[1][i] });
            low.processSample (response.lowCut, darkened).store (outputs[0][i], outputs[1][i]);
        }

        highCut = high;
        lowCut = low;
    }

    /** Two sets with one response side by side, each giving what it would alone: while one waits for its last
        output, the processor works on the other. The signals are filtered in place. */
    static void process (const Response& response, CutFilters& first, std::array<float*, 2> firstSignals,
                         CutFilters& second, std::array<float*, 2> secondSignals, int numSamples) noexcept
    {
        auto high1 = first.highCut, low1 = first.lowCut, high2 = second.highCut, low2 = second.lowCut;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto darkened1 = high1.processSample (response.highCut, { firstSignals[0][i], firstSignals[1][i] });
            const auto darkened2 = high2.processSample (response.highCut, { secondSignals[0][i], secondSignals[1][i] });
            low1.processSample (response.lowCut, darkened1).store (firstSignals[0][i], firstSignals[1][i]);
            low2.processSample (response.lowCut, darkened2).store (secondSignals[0][i], secondSignals[1][i]);
        }

        first.highCut = high1;
        first.lowCut = low1;
        second.highCut = high2;
        second.lowCut = low2;
    }

    /** Whether silence at the inputs would leave everything as it is, and so needs no processing. */
    bool isAtRest() const noexcept { return highCut == Section() && lowCut == Section(); }

private:
    using Section = DirectForm<2, DoublePair>;

    Section highCut, lowCut;
};
