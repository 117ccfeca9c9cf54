/*
 * Paints an icon chosen by the recorder's state and makes it pulse while armed. setRecordState()
 * is the way in for the state: it resets the pulse, picks the help tip, and starts or stops the
 * timer. Each tick then moves the pulse on and repaints, and paintButton() turns the glow into
 * opacity. The button's toggle state is separate and changes with clicks, so paintButton() reads
 * both.
 */
#include "ui/panels/record/AnimatedRecordButton.h"

#include "icons/audioFile.h"
#include "ui/frame/style/Palette.h"

namespace
{
// One breath takes about 60 ticks, or a second and a half.
constexpr int pulseMilliseconds = 25;
constexpr float pulseStep = 0.035f;
// At its faintest the icon keeps about 0.4 of its opacity.
constexpr float pulseDepth = 0.6f;

const juce::Rectangle<float> cassetteArea { 0.0f, 11.0f, 13.0f, 8.0f };
const juce::Rectangle<float> fileArea { 10.0f, 8.0f, 16.0f, 14.0f };

TintedIconSet tint (const juce::Drawable& icon, juce::Colour colour)
{
    return { icon, colour, colour.brighter (0.08f), colour.brighter (0.16f) };
}

HelpTip helpIdForState (RecordState state)
{
    switch (state)
    {
        case RecordState::armed: return HelpTip::recordArmed;
        case RecordState::recording: return HelpTip::recordRunning;
        case RecordState::written: return HelpTip::recordFinished;
        default: return HelpTip::recordIdle;
    }
}
} // namespace

VDAnimatedRecordButton::VDAnimatedRecordButton (OMB_EditorInterface& editor, juce::Colour recordColour,
                                                const juce::Drawable& cassette, const juce::String& name)
    : UnfocusedButton (name), armedIcons (tint (cassette, Palette::sampler)),
      recordIcons (tint (cassette, recordColour)), fileIcons (tint (*Icons::audioFile(), Palette::synth)),
      helpTip (editor, *this, HelpTip::recordIdle)
{
    // The state follows the clicks, the picture the recorder. A click that turns it off leaves the cassette hidden
    // while recording, and without its hover shade while armed.
    setClickingTogglesState (true);
}

void VDAnimatedRecordButton::setRecordState (RecordState newState)
{
    state = newState;
    // Needed for the states without a pulse too: every icon is drawn with the glow taken off, so a
    // leftover value would leave it faded.
    pulse = {};
    helpTip.setHelpTip (helpIdForState (state));

    if (state == RecordState::armed)
        startTimer (pulseMilliseconds);
    else
        stopTimer();

    // Sending a notification would run the click handler, with which VDFileRenderControl toggles
    // the recorder.
    if (state == RecordState::idle)
        setToggleState (false, juce::dontSendNotification);

    repaint();
}

void VDAnimatedRecordButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto draw = [&] (const juce::Drawable& icon, juce::Rectangle<float> area)
    { icon.drawWithin (g, area, juce::RectanglePlacement::centred, 1.0f - pulse.glow); };

    const auto isOn = getToggleState();

    switch (state)
    {
        case RecordState::written: draw (fileIcons.get (isHovered, isPressed), fileArea); break;

        case RecordState::armed:
            draw (isOn ? armedIcons.get (isHovered, isPressed) : armedIcons.get(), cassetteArea);
            break;

        case RecordState::idle:
        case RecordState::recording:
            // Going idle switches the toggle off, so an idle button paints nothing until it is
            // clicked.
            if (isOn)
                draw (recordIcons.get (isHovered, isPressed), cassetteArea);

            break;
    }
}

void VDAnimatedRecordButton::timerCallback()
{
    // The glow is taken before the step, so the first tick still shows full opacity. The second
    // has level 0.035 and glow 0.021.
    pulse.glow = pulse.level * pulseDepth;
    pulse.level += pulse.direction * pulseStep;

    // The level may overshoot its limits by a part of a step. Rising from 0, it turns after 29
    // steps, at about 1.015.
    if (pulse.level <= 0.0f)
        pulse.direction = 1.0f;
    else if (pulse.level > 1.0f)
        pulse.direction = -1.0f;

    repaint();
}
