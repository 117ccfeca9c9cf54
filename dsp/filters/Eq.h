#pragma once

#include "core/graph/Module.h"
#include "dsp/common/ButterworthFilter.h"
#include "dsp/common/CutFilters.h"
#include "dsp/common/Memoised.h"

/** A high cut and a low cut of 12 dB per octave on each of two channels. Audio thread. */
class OMB_Eq final : public OMB_Module_DSP
{
public:
    enum class In
    {
        left = 0,
        right = 1
    };

    enum class Out
    {
        left = 0,
        right = 1
    };

    enum class Slot
    {
        lowCut = 0,
        highCut = 1
    };

    OMB_Eq();

    void process (int numSamples) override;
    void reset() override;

private:
    CutFilters filters;
    Memoised<ButterworthFilter::designForCutoff> designHighCut, designLowCut;
};
