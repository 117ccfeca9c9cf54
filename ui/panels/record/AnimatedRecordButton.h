#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"
#include "ui/frame/style/Icons.h"

enum class RecordState
{
    idle,
    armed,
    recording,
    written
};

/** Shows the recorder's state: a cassette that pulses until a note comes and is steady during the take, and then the
    finished file. Message thread only.
*/
class VDAnimatedRecordButton : public UnfocusedButton, private juce::Timer
{
public:
    VDAnimatedRecordButton (OMB_EditorInterface&, juce::Colour recordColour, const juce::Drawable& cassette,
                            const juce::String& name);

    void setRecordState (RecordState);
    RecordState getRecordState() const noexcept { return state; }

private:
    struct Pulse
    {
        float level = 0.0f, direction = 1.0f;
        float glow = 0.0f; ///< How much of the icon's opacity is taken away.
    };

    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;
    void timerCallback() override;

    const TintedIconSet armedIcons, recordIcons, fileIcons;
    HelpTipClient helpTip;
    RecordState state = RecordState::idle;
    Pulse pulse;
};
