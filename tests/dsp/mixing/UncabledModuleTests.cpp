/*
 * Puts the same steady signals through the VCA and the sidechain, two modules that scale a stereo
 * pair by a control input. The VCA applies the control directly, while the sidechain follows it
 * gradually and can be switched off.
 */
#include "dsp/mixing/Sidechain.h"
#include "dsp/mixing/Vca.h"
#include "tests/support/ModuleRig.h"

#include <gtest/gtest.h>

namespace
{
/** Steady signals: 1 on the left, -0.5 on the right and 0.5 as the control. */
template <typename Module>
void feedSteadySignals (ModuleRig<Module>& rig)
{
    rig.feed (Module::In::left, 1.0f);
    rig.feed (Module::In::right, -0.5f);
    rig.feed (Module::In::control, 0.5f);
    rig.prepare();
}

TEST (Vca, MultipliesByTheControlAndMetersOneChunkLate)
{
    ModuleRig<OMB_Vca> rig (OMB_ModuleId::vca);
    feedSteadySignals (rig);
    rig.run (maxChunkSize);
    EXPECT_EQ (rig.output (OMB_Vca::Out::left).back(), 0.5f);
    EXPECT_EQ (rig.output (OMB_Vca::Out::right).back(), -0.25f);
    // The meter shows the chunk before the current one, and there was none yet.
    EXPECT_EQ (rig.module.getDisplayValue (DisplayId::vcaLeft), 0.0f);

    rig.run (maxChunkSize);
    EXPECT_FLOAT_EQ (rig.module.getDisplayValue (DisplayId::vcaLeft), 0.5f);
    EXPECT_FLOAT_EQ (rig.module.getDisplayValue (DisplayId::vcaRight), 0.25f);
}

TEST (Sidechain, ScalesByTheFollowedControlOnlyWhenOn)
{
    for (const auto on : { false, true })
    {
        ModuleRig<OMB_Sidechain> rig (OMB_ModuleId::sidechain);
        rig.setReal (ParameterId::sidechainOn, on);
        feedSteadySignals (rig);
        rig.run (200 * maxChunkSize);

        // The gain starts at 0 and moves 0.5 percent of the way per chunk, so 200 chunks reach 0.5
        // * 0.633 = 0.316. Switched off, the control has no effect.
        const auto gain = on ? 0.5 * (1.0 - std::pow (0.995, 200)) : 1.0;
        EXPECT_NEAR (rig.output (OMB_Sidechain::Out::left).back(), gain, 1.0e-5);
        EXPECT_NEAR (rig.output (OMB_Sidechain::Out::right).back(), -0.5 * gain, 1.0e-5);
    }
}
} // namespace
