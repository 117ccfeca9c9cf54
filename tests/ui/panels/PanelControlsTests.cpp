/*
 * Runs one test for each panel in a table, which lists points in the panel with the gesture to
 * make there, the parameters it must move and the help it must show. The test reveals the panel,
 * then works through its controls from top to bottom with the same editor. Earlier gestures
 * therefore leave their mark on later ones, and the order of the entries is part of the test. A
 * control passes only if exactly the listed parameters move and the host sees each of them change
 * in one gesture.
 */
#include "tests/support/ControlTest.h"
#include "tests/support/HostLog.h"
#include "ui/panels/effects/CompressorPanel.h"
#include "ui/panels/effects/DistortionPanel.h"
#include "ui/panels/legato/LegatoWindow.h"
#include "ui/panels/master/MeteringPanel.h"
#include "ui/panels/sound/SoundPanel.h"

#include <deque>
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

// One spot to try. The set of parameters is compared as a whole, so an empty one states that the
// gesture moves nothing. Without a tip, the help shown must be the text for Tip::none.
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

// For panels that need nothing done to be seen. The unused mouse keeps the signature that
// Panel::reveal asks for.
template <typename Type>
juce::Component& alwaysShown (juce::Component& window, Mouse&)
{
    return findChild<Type> (window);
}

// The window is looked up after the click, because it is the click that brings it up.
juce::Component& openLegatoWindow (juce::Component& window, Mouse& mouse)
{
    mouse.click (findChild (window, "glide"));
    return findChild<OMB_LegatoWindow> (window);
}

// Returns the whole oscillator panel, not the envelope alone, so the points of the envelopes and
// of "Synth" are counted from the same corner. The extra name does not fit Panel::reveal, hence
// the small lambdas in the table.
juce::Component& chooseEnvelope (juce::Component& window, Mouse& mouse, const char* name)
{
    auto& panel = findChild<OMB_OscillatorPanel> (window);
    mouse.click (findChild<OMB_Button> (panel, name));
    return panel;
}

// Switches the tab by a direct call, so the mouse is not needed.
juce::Component& openDovixTab (juce::Component& window, Mouse&)
{
    findChild<OMB_SoundPanel> (window).showSubPanel (SoundTab::dovix, false);
    return findChild<OMB_SubPanel> (window);
}

juce::Component& openSamplerTab (juce::Component& window, Mouse&)
{
    findChild<OMB_SoundPanel> (window).showSubPanel (SoundTab::sampler, false);
    return findChild<OMB_SamplerPanel> (window);
}

// clang-format off
std::vector<Control> envelopeControls (P attack, P decay, P sustain, P release, P amount)
{
    // The first four points are the handles in the curve, which have no help of their own; the
    // rest are the controls below it. Attack, decay, sustain and release are thus each tried
    // twice. The decay handle's place depends on attack and sustain, so moving its entry further
    // up would make the drag miss it.
    return {
        { { 71, 55 },   drag,   { attack } },
        { { 302, 90 },  drag,   { sustain } },
        { { 125, 82 },  drag,   { decay } }, // Where the two drags above have left its handle.
        { { 349, 125 }, drag,   { release } },
        { { 35, 175 },  drag,   { attack },  Tip::envelopeAttack },
        { { 115, 175 }, drag,   { decay },   Tip::envelopeDecay },
        { { 195, 175 }, drag,   { sustain }, Tip::envelopeSustain },
        { { 275, 175 }, drag,   { release }, Tip::envelopeRelease },
        { { 370, 180 }, drag,   { amount },  Tip::envelopeAmount } };
}

// Channel numbers differ between the groups: the synth is channel 2 in the mixer but 1 in the
// dry/wet parameters, the sampler 1 and 0. The filter envelope is adsr4, the pitch envelope adsr3.
// Some entries rely on those above them: the sampler's point 40, 178 moves the start at first and
// the stretch length once stretching has been clicked on. A click on a wave shape must choose
// another one than the click before it, or nothing would move.
const Panel panels[] {
    { "VolEnvelope", [] (auto& window, auto& mouse) -> auto& { return chooseEnvelope (window, mouse, "vol"); },
      envelopeControls (P::adsr2Attack, P::adsr2Decay, P::adsr2Sustain, P::adsr2Release, P::adsr2Level) },

    { "FilterEnvelope", [] (auto& window, auto& mouse) -> auto& { return chooseEnvelope (window, mouse, "filter"); },
      envelopeControls (P::adsr4Attack, P::adsr4Decay, P::adsr4Sustain, P::adsr4Release, P::adsr4Level) },

    { "PitchEnvelope", [] (auto& window, auto& mouse) -> auto& { return chooseEnvelope (window, mouse, "pitch"); },
      envelopeControls (P::adsr3Attack, P::adsr3Decay, P::adsr3Sustain, P::adsr3Release, P::adsr3Level) },

    { "Synth", alwaysShown<OMB_OscillatorPanel>, {
        { { 30, 290 },  drag,   { P::oscillatorOctave },   Tip::oscillatorOctave },
        { { 30, 350 },  drag,   { P::oscillatorPitch },    Tip::oscillatorSemitone },
        { { 240, 360 }, click,  { P::oscillatorWaveType }, Tip::triangleWave },
        { { 170, 360 }, click,  { P::oscillatorWaveType }, Tip::sineWave },
        { { 310, 360 }, click,  { P::oscillatorWaveType }, Tip::sawWave },
        { { 380, 360 }, click,  { P::oscillatorWaveType }, Tip::squareWave } } },

    { "Dovix", openDovixTab, {
        { { 77, 87 },   drag,   { P::dovixSubLevel },                          Tip::dovixSubLevel },
        { { 287, 87 },  drag,   { P::dovixOvertonesLevel, P::dovixIntensity }, Tip::dovixPad },
        { { 370, 241 }, click,  {},                                            Tip::dovix2 } } },

    { "FilterAndMixer", alwaysShown<OMB_SoundLowerPanel>, {
        { { 265, 30 },  choose, { P::filterType },                       Tip::filterType },
        { { 265, 60 },  drag,   { P::filterCutoff },                     Tip::filterCutoff },
        { { 265, 90 },  drag,   { P::filterResonance },                  Tip::filterResonance },
        { { 265, 120 }, click,  { P::filterKeyFollow },                  Tip::filterKeyFollow },
        { { 120, 72 },  drag,   { P::filterCutoff, P::filterResonance }, Tip::filterPad },
        { { 55, 120 },  drag,   { P::filterDryWetCh1 },                  Tip::filterSynthMix },
        { { 135, 120 }, drag,   { P::filterDryWetCh0 },                  Tip::filterSamplerMix },
        { { 335, 97 },  drag,   { P::mixerLevelCh2 },                    Tip::synthLevel },
        { { 365, 97 },  drag,   { P::mixerLevelCh1 },                    Tip::samplerLevel },
        { { 395, 97 },  drag,   { P::mixerLevelCh3 },                    Tip::dovixLevel },
        { { 332, 44 },  click,  { P::mixerMuteCh2 },                     Tip::muteSynth },
        { { 362, 44 },  click,  { P::mixerMuteCh1 },                     Tip::muteSampler },
        { { 392, 44 },  click,  { P::mixerMuteCh3 },                     Tip::muteDovix } } },

    { "Master", alwaysShown<OMB_MeteringPanel>, {
        { { 365, 146 }, drag,   { P::outputLevel },       Tip::masterLevel },
        { { 388, 148 }, drag,   { P::limiter1Threshold }, Tip::maximiser },
        { { 367, 245 }, drag,   { P::limiter1Width },     Tip::stereoWidth },
        { { 350, 45 },  click,  {},                       Tip::peakReadOut } } },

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

    { "Sampler", openSamplerTab, {
        { { 240, 20 },  click,  { P::samplerKeyFollow },         Tip::samplerKeyTracking },
        { { 300, 20 },  click,  { P::samplerLoopOn },            Tip::loopOn },
        { { 160, 178 }, drag,   { P::samplerLoopStart },         Tip::loopStart },
        { { 210, 178 }, drag,   { P::samplerLoopEnd },           Tip::loopEnd },
        { { 260, 178 }, drag,   { P::samplerLoopCrossfade },     Tip::loopCrossfade },
        { { 40, 178 },  drag,   { P::samplerStart },             Tip::sampleStart },
        { { 90, 178 },  drag,   { P::samplerEnd },               Tip::sampleEnd },
        { { 330, 178 }, drag,   { P::samplerAttack },            Tip::sampleFadeIn },
        { { 380, 178 }, drag,   { P::samplerDecay },             Tip::sampleFadeOut },
        { { 365, 20 },  click,  { P::samplerStretchOn, P::samplerLoopOn }, Tip::stretchOn },
        { { 40, 178 },  drag,   { P::samplerStretchLength },     Tip::stretchLength },
        { { 325, 254 }, drag,   { P::samplerPitch },             Tip::sampleFineTune },
        { { 280, 297 }, drag,   { P::limiter2Threshold },        Tip::sampleImpact },
        { { 360, 297 }, drag,   { P::keyboardTriggerDelayTime }, Tip::sampleDelay },
        { { 280, 342 }, drag,   { P::eq1LowCut },                Tip::sampleLowCut },
        { { 360, 342 }, drag,   { P::eq1HighCut },               Tip::sampleHighCut } } },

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

        // Every parameter is noted, not just the expected ones, so that a control which also moves
        // a foreign one is caught.
        for (int index = 0; index < numParameters; ++index)
            before[ParameterId { index }] = parameter (ParameterId { index }).getValue();

        switch (control.gesture)
        {
            case click: mouse.click (panel, control.point.toFloat()); break;
            // Goes both right and up, so that a pad moves its two parameters at once and a slider
            // of either direction responds.
            case drag: mouse.drag (panel, { 8.0f, -8.0f }, control.point.toFloat()); break;
            case choose:
                // The cast to a reference throws if the point does not hit a combo box, which
                // fails the test instead of passing over a misplaced point.
                chooseAnotherItem (dynamic_cast<juce::ComboBox&> (*panel.getComponentAt (control.point)));
                break;
        }

        std::set<ParameterId> moved;

        // Compares the end with the start: a parameter that moved and came back does not count as
        // moved.
        for (const auto& [id, value] : before)
            if (parameter (id).getValue() != value)
                moved.insert (id);

        return moved;
    }

    static void chooseAnotherItem (juce::ComboBox& box)
    {
        // Steps to the next item and from the last to the first: of four items, index 3 leads to
        // (3 + 1) % 4 = 0. With nothing selected, -1 leads to 0 too. The box needs two items or
        // more for the choice to change. The listeners are called before this returns, as
        // perform() reads the parameters right afterwards.
        box.setSelectedItemIndex ((box.getSelectedItemIndex() + 1) % box.getNumItems(), juce::sendNotificationSync);
    }
};

// GoogleTest finds this by the type's namespace and uses it for the test's name as well. Panel
// names must therefore be unique and made of letters and digits, without spaces.
void PrintTo (const Panel& panel, std::ostream* stream)
{
    *stream << panel.name;
}
} // namespace

TEST_P (PanelControls, EveryControlMovesItsOwnParameterInOneGestureExplainsItselfAndLeavesTheKeyboardAlone)
{
    auto& panel = GetParam().reveal (open.window(), mouse);
    // Puts components that are still sliding into place at their final positions at once; until
    // then the points in the table would not fit.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations (true);

    for (const auto& control : GetParam().controls)
    {
        SCOPED_TRACE (control.point.toString());

        // From the middle there is room to move, and every handle has a known place.
        if (control.gesture == drag)
            for (const auto id : control.moves)
                parameter (id).setValue (0.5f);

        // The help is read while the mouse merely rests there, before the gesture can change what
        // it shows.
        mouse.moveTo (panel, control.point.toFloat());
        EXPECT_EQ (open.getShownHelp().trim(), getHelpText (control.tip).trim());
        // Asks the innermost component under the point, the one that a click would reach.
        EXPECT_FALSE (panel.getComponentAt (control.point)->getWantsKeyboardFocus());

        // A deque builds each log in place and never moves it when another is added, so HostLog
        // need not be movable. The logs start only now, after the values were set to the middle,
        // and so hold the gesture alone.
        std::deque<HostLog> hostLogs;

        for (const auto id : control.moves)
            hostLogs.emplace_back (parameter (id));

        EXPECT_EQ (perform (control, panel), control.moves);

        // One begin, one value and one end for each parameter: a missing end or a second begin
        // would show here, also when a pad moves two parameters.
        for (auto& host : hostLogs)
            EXPECT_EQ (host.take(), "begin value end");
    }
}

INSTANTIATE_TEST_SUITE_P (Editor, PanelControls, testing::ValuesIn (panels), testing::PrintToStringParamName());
