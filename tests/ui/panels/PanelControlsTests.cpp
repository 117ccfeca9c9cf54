#include "tests/support/ControlTest.h"
#include "ui/panels/effects/CompressorPanel.h"
#include "ui/panels/effects/DistortionPanel.h"
#include "ui/panels/legato/LegatoWindow.h"

#include <set>

namespace
{
using P = ParameterId;
using Tip = HelpTip;

enum Gesture
{
    click,
    drag,  ///< A little upwards and to the right.
    choose ///< Another item of a combo box.
};

struct Control
{
    juce::Point<int> point; ///< In its panel.
    Gesture gesture;
    std::set<ParameterId> moves;
    HelpTip tip = Tip::none;
};

struct Panel
{
    const char* name;

    /** Does what a user does to see the panel, and returns it. */
    juce::Component& (*reveal) (juce::Component& window, Mouse&);

    std::vector<Control> controls;
};

template <typename Type>
juce::Component& alwaysShown (juce::Component& window, Mouse&)
{
    return findChild<Type> (window);
}

juce::Component& openLegatoWindow (juce::Component& window, Mouse& mouse)
{
    mouse.click (findChild (window, "glide"));
    return findChild<OMB_LegatoWindow> (window);
}

// clang-format off
const Panel panels[] {
    { "Compressor", alwaysShown<OMB_CompressorPanel>, {
        { { 30, 30 },   click,  { P::compressorBypass } },
        { { 94, 105 },  drag,   { P::compressorThreshold },   Tip::compressorThreshold },
        { { 51, 203 },  drag,   { P::compressorRatio },       Tip::compressorRatio },
        { { 135, 174 }, drag,   { P::compressorOutGain },     Tip::compressorGain },
        { { 135, 204 }, drag,   { P::compressorRelease },     Tip::compressorRelease },
        { { 135, 230 }, click,  { P::compressorSidechainOn }, Tip::compressorSidechain },
        { { 55, 260 },  drag,   { P::compressorDryWetCh1 },   Tip::compressorSynthMix },
        { { 135, 260 }, drag,   { P::compressorDryWetCh0 },   Tip::compressorSamplerMix } } },

    { "Distortion", alwaysShown<OMB_DistortionPanel>, {
        { { 30, 30 },   click,  { P::distortionBypass } },
        { { 60, 117 },  drag,   { P::distortionLowCut },    Tip::distortionLowCut },
        { { 135, 117 }, drag,   { P::distortionHighCut },   Tip::distortionHighCut },
        { { 51, 203 },  drag,   { P::distortionDrive },     Tip::distortionDrive },
        { { 135, 174 }, drag,   { P::distortionCrunch },    Tip::distortionCrunch },
        { { 135, 204 }, drag,   { P::distortionOutputVol }, Tip::distortionGain },
        { { 135, 230 }, choose, { P::distortionType } },
        { { 55, 260 },  drag,   { P::distortionDryWetCh1 }, Tip::distortionSynthMix },
        { { 135, 260 }, drag,   { P::distortionDryWetCh0 }, Tip::distortionSamplerMix } } },

    { "Legato", openLegatoWindow, {
        { { 50, 22 },   drag,   { P::keyboardGlobalTune }, Tip::globalTuning },
        { { 20, 72 },   drag,   { P::keyboardCurve } },
        { { 40, 120 },  choose, { P::keyboardGlide } },
        { { 40, 150 },  click,  { P::keyboardLegatoOn } },
        { { 20, 200 },  drag,   { P::keyboardBend } } } },
};
// clang-format on

class PanelControls : public ControlTest, public testing::WithParamInterface<Panel>
{
protected:
    /** Returns the parameters that the gesture moved. */
    std::set<ParameterId> perform (const Control& control, juce::Component& panel)
    {
        std::map<ParameterId, float> before;

        for (int index = 0; index < numParameters; ++index)
            before[ParameterId { index }] = parameter (ParameterId { index }).getValue();

        switch (control.gesture)
        {
            case click: mouse.click (panel, control.point.toFloat()); break;
            case drag: mouse.drag (panel, { 8.0f, -8.0f }, control.point.toFloat()); break;
            case choose:
                chooseAnotherItem (dynamic_cast<juce::ComboBox&> (*panel.getComponentAt (control.point)));
                break;
        }

        std::set<ParameterId> moved;

        for (const auto& [id, value] : before)
            if (parameter (id).getValue() != value)
                moved.insert (id);

        return moved;
    }

    static void chooseAnotherItem (juce::ComboBox& box)
    {
        box.setSelectedItemIndex ((box.getSelectedItemIndex() + 1) % box.getNumItems(), juce::sendNotificationSync);
    }
};

void PrintTo (const Panel& panel, std::ostream* stream)
{
    *stream << panel.name;
}
} // namespace

TEST_P (PanelControls, EveryControlMovesItsOwnParameterExplainsItselfAndLeavesTheKeyboardAlone)
{
    auto& panel = GetParam().reveal (open.window(), mouse);
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations (true);

    for (const auto& control : GetParam().controls)
    {
        SCOPED_TRACE (control.point.toString());

        // From the middle there is room to move, and every handle has a known place.
        if (control.gesture == drag)
            for (const auto id : control.moves)
                parameter (id).setValue (0.5f);

        mouse.moveTo (panel, control.point.toFloat());
        EXPECT_EQ (open.getShownHelp().trim(), getHelpText (control.tip).trim());
        EXPECT_FALSE (panel.getComponentAt (control.point)->getWantsKeyboardFocus());
        EXPECT_EQ (perform (control, panel), control.moves);
    }
}

INSTANTIATE_TEST_SUITE_P (Editor, PanelControls, testing::ValuesIn (panels), testing::PrintToStringParamName());
