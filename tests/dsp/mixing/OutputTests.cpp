/*
 * Renders one prepared chunk to a host buffer again and again and checks the gain and the meters.
 * The two sides carry different levels, so that a swap would show. Gain and meters move gradually,
 * and the expected values are therefore powers of a rate per sample or per chunk.
 */
#include "dsp/mixing/Output.h"

#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
/** A steady 1 on the left and -0.5 on the right. */
struct OutputRig : ModuleRig<OMB_Output>
{
    explicit OutputRig (int numChannels) : ModuleRig (OMB_ModuleId::output), host (numChannels, maxChunkSize)
    {
        setReal (ParameterId::outputLevel, 0.0f);
        feed (OMB_Output::In::left, 1.0f);
        feed (OMB_Output::In::right, -0.5f);
        prepare();
        run (maxChunkSize);
    }

    void render (int numChunks)
    {
        for (int chunk = 0; chunk < numChunks; ++chunk)
            module.renderToHost (host, maxChunkSize);
    }

    float lastSample (int channel) const { return host.getSample (channel, maxChunkSize - 1); }

    OMB_AudioBuffer host;
};

TEST (Output, FadesInToTheMasterLevelTimesTheVelocity)
{
    OutputRig rig (2);
    rig.setReal (ParameterId::outputLevel, -20.0f);
    rig.module.velocityGain = 0.5f;
    rig.render (16);

    // -20 dB times the velocity gain is 0.1 * 0.5 = 0.05, approached by 0.1 percent of the
    // remainder per sample.
    const auto gain = 0.05 * (1.0 - std::pow (0.999, 16 * maxChunkSize));
    EXPECT_NEAR (rig.lastSample (0), gain, 1.0e-6);
    EXPECT_NEAR (rig.lastSample (1), -0.5 * gain, 1.0e-6);
}

TEST (Output, TheMetersShowEachSideAndFallWhileThePeakIsHeld)
{
    for (const auto numChannels : { 1, 2 })
    {
        OutputRig rig (numChannels);
        // Lets gain and meters settle before the fall begins.
        rig.render (300);

        for (int chunk = 0; chunk < 1000; ++chunk)
            rig.module.processIdle (maxChunkSize);

        // With a single host channel the right meters read the same as the left.
        const auto right = numChannels == 1 ? 1.0 : 0.5;
        // After 1000 idle chunks the RMS meters are at about 0.549 and the peaks at 0.406, while
        // the held peak stays at 1.
        const auto rms = std::pow (1.0 - 0.0006, 1000);
        const auto peak = std::pow (1.0 - 0.0009, 1000);

        for (const auto& [id, expected] : { std::pair { DisplayId::rmsLeft, rms },
                                            { DisplayId::rmsRight, rms * right },
                                            { DisplayId::peakLeft, peak },
                                            { DisplayId::peakRight, peak * right },
                                            { DisplayId::heldPeak, 1.0 } })
            EXPECT_NEAR (rig.module.getDisplayValue (id), expected, 1.0e-3);
    }
}
} // namespace
