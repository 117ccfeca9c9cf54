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

    /** Whether silence at the inputs would leave everything as it is, and so needs no processing. */
    bool isAtRest() const noexcept { return highCut == Section() && lowCut == Section(); }

private:
    using Section = DirectForm<2, DoublePair>;

    Section highCut, lowCut;
};
