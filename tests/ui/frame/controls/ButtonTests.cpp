/*
 * Drives buttons and combo boxes with a simulated mouse and compares them with the parameters they
 * are bound to. A click should reach the host as one gesture, "begin value end", while a value set
 * on the parameter should move the control and leave the log empty. Taking the log also clears it,
 * so each check covers what happened since the last one. Some effects arrive through the message
 * loop, which the tests then run before they look.
 */
#include "icons/sineWave.h"
#include "tests/support/ControlTest.h"
#include "ui/frame/controls/ImageParameterButton.h"
#include "ui/frame/controls/OnOffButton.h"
#include "ui/frame/controls/PanelButton.h"
#include "ui/frame/controls/ParameterComboBox.h"
#include "ui/frame/controls/ParameterGroupControl.h"
#include "ui/frame/controls/ToggleSwitch.h"
#include "ui/frame/controls/WaveTypeButton.h"
#include "ui/frame/style/Palette.h"

#include <deque>

using Buttons = ControlTest;
using ComboBoxes = ControlTest;

TEST_F (Buttons, APowerButtonWritesItsClicksAndFollowsWithoutWriting)
{
    auto& moduleSwitch = parameter (ParameterId::compressorBypass);
    moduleSwitch.setValue (0.0f);
    HostLog host (moduleSwitch);

    OMB_OnOffButton button (editor, ParameterId::compressorBypass);
    button.setSize (20, 20);
    show (button);

    mouse.click (button);
    EXPECT_EQ (moduleSwitch.getValue(), 1.0f);
    EXPECT_EQ (host.take(), "begin value end");

    moduleSwitch.setValue (0.0f);
    // Runs the queue before looking, so that a late write by the button would show up in the log
    // as well.
    dispatchPendingMessages();
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (host.take(), "");
}

TEST_F (Buttons, SwitchingTheLoopOnPullsItsPointsInsideTheSample)
{
    parameter (ParameterId::samplerLoopOn).setValue (0.0f);
    // The loop starts at 0.1, in front of the sample's start at 0.3. The click that turns the loop
    // on must move it to 0.3.
    parameter (ParameterId::samplerLoopStart).setValue (0.1f);
    parameter (ParameterId::samplerStart).setValue (0.3f);

    OMB_ImageParameterButton button (editor, ParameterId::samplerLoopOn, Palette::sampler, *Icons::sineWave(), "loop",
                                     OMB_ImageParameterButton::Frame::none);
    button.setSize (52, 20);
    show (button);
    mouse.click (button);

    EXPECT_EQ (parameter (ParameterId::samplerLoopOn).getValue(), 1.0f);
    EXPECT_EQ (parameter (ParameterId::samplerLoopStart).getValue(), 0.3f);
}

TEST_F (Buttons, AGroupKeepsTheOneButtonOfItsChoiceOn)
{
    auto& waveType = parameter (ParameterId::oscillatorWaveType);
    OMB_ParameterGroupControl group (editor, ParameterId::oscillatorWaveType);
    // A deque, because the group is handed references to the buttons and emplace_back leaves
    // existing elements where they are.
    std::deque<OMB_WaveTypeButton> buttons;

    for (int i = 0; i < 4; ++i)
    {
        auto& button = buttons.emplace_back (editor, "wave", Palette::synth, *Icons::sineWave());
        show (button);
        button.setTopLeftPosition (60 * i, 100);
        group.addButton (button);
    }

    const auto states = [&]
    {
        juce::String text;

        for (const auto& button : buttons)
            text += button.getToggleState() ? "x" : "-";

        return text;
    };

    mouse.click (buttons[2]);
    // Four choices share the range from 0 to 1, so the button at index 2 stands for 2/3.
    EXPECT_FLOAT_EQ (waveType.getValue(), 2.0f / 3.0f);
    EXPECT_EQ (states(), "--x-");

    HostLog host (waveType);
    waveType.setValue (1.0f / 3.0f);
    EXPECT_EQ (states(), "-x--");
    EXPECT_EQ (host.take(), "");
}

TEST_F (Buttons, ASwitchSlidesWhileItIsSeenAndJumpsWhileItIsNot)
{
    OMB_ToggleSwitch toggle (editor, {});
    toggle.setSize (38, 16);

    // The switch is not on show yet, so its thumb has to be at the far end at once, without the
    // message loop.
    toggle.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (toggle.getThumbPosition(), 1.0f);

    show (toggle);
    mouse.click (toggle);
    // The click has already switched it off, but the thumb sets out from its old place and moves
    // while the message loop runs.
    EXPECT_EQ (toggle.getThumbPosition(), 1.0f);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return toggle.getThumbPosition() == 0.0f; }));
}

TEST_F (Buttons, ATabAnnouncesItselfOnlyWhenAClickLeavesItOn)
{
    struct : juce::ActionListener
    {
        void actionListenerCallback (const juce::String& message) override { heard.add (message); }
        juce::StringArray heard;
    } listener;

    OMB_PanelButton tab ("synth", Palette::synth, *Icons::sineWave());
    tab.setClickingTogglesState (true);
    tab.addActionListener (&listener);
    show (tab);

    mouse.click (tab);
    mouse.click (tab);
    // Action messages are posted rather than delivered during the click, so without this the list
    // would still be empty.
    dispatchPendingMessages();

    // The first click turns the tab on and the second turns it off, so one message is expected
    // from two clicks.
    EXPECT_EQ (listener.heard, juce::StringArray ("synth"));
}

TEST_F (ComboBoxes, TheItemsAreTheChoicesAndAChoiceWithoutOneIsBlank)
{
    auto& type = parameter (ParameterId::distortionType);
    type.setValue (0.5f);
    HostLog host (type);

    // The parameter has five choices, 0 to 4, and the box gets four items. The value 0.5 is choice
    // 2, "c".
    OMB_FadingParameterComboBox box (editor, ParameterId::distortionType, { "a", "b", "c", "d" });
    EXPECT_EQ (box.getText(), "c");

    box.setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (type.getRealValue(), 3.0f);
    EXPECT_EQ (host.take(), "begin value end");

    type.setValue (1.0f);
    dispatchPendingMessages();
    EXPECT_EQ (box.getText(), "");
    // The box has no item for choice 4. It goes blank and must not write a choice of its own back
    // to the parameter.
    EXPECT_EQ (type.getRealValue(), 4.0f);
}

TEST_F (ComboBoxes, ABoxMayGoWhileItsListIsOpen)
{
    auto& modalComponents = *juce::ModalComponentManager::getInstance();
    auto box = std::make_unique<OMB_FadingParameterComboBox> (editor, ParameterId::distortionType,
                                                              juce::StringArray { "a", "b" });
    box->setSize (70, 20);
    show (*box);

    mouse.press (*box);
    ASSERT_TRUE (box->isPopupActive());
    // The list has to be open as a modal component before the box goes, or its closing would not
    // be tested at all.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return modalComponents.getNumModalComponents() > 0; }));
    box.reset();

    EXPECT_TRUE (runMessageLoopUntil ([&] { return modalComponents.getNumModalComponents() == 0; }));
}
