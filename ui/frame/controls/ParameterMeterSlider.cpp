/*
 * Draws a channel's level meter over the fill of a bar slider that is bound to a level parameter.
 * poll() turns the latest gain into a place on the fader's own scale and keeps it in
 * meterPosition; paint() combines that with the slider's bar and the state of the channel switch.
 * A changed meter place or a change of the switch asks for the repaint.
 */
#include "ui/frame/controls/ParameterMeterSlider.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ValueText.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/controls/DecibelScale.h"
#include "ui/frame/style/ControlStyle.h"

namespace
{
constexpr int refreshMilliseconds = 50;

const juce::Colour mutedFill { 0xcc575757 };
const juce::Colour mutedMeter { 0xff707070 };
} // namespace

OMB_ParameterMeterSlider::OMB_ParameterMeterSlider (OMB_EditorInterface& editorToUse, ParameterId level,
                                                    DisplayId meter, ParameterId switchId, juce::Colour channelColour,
                                                    HelpTip tip)
    : BoundSlider (editorToUse, level, LinearBarVertical, Bubble::shown, tip), PollingView (refreshMilliseconds),
      editor (editorToUse), meterId (meter), colour (channelColour),
      channelSwitch (editor, switchId, [this] (const auto&) { repaint(); })
{
    // Gives the first paint a real meter place. The qualified name makes plain that no override in
    // a derived class can run from here.
    OMB_ParameterMeterSlider::poll();
}

juce::String OMB_ParameterMeterSlider::getBubbleText()
{
    return formatDecibels (getParameter().getRealValue());
}

void OMB_ParameterMeterSlider::poll()
{
    const auto gain = editor.getLevelManager().getModuleDisplayValue (OMB_ModuleId::mixer, meterId);
    const auto position = positionOfDecibels (getParameter().range, juce::Decibels::gainToDecibels (gain));

    // The exchange stores the new place and returns the old one, so a steady meter causes no
    // repaint.
    if (std::exchange (meterPosition, position) != position)
        repaint();
}

void OMB_ParameterMeterSlider::paint (juce::Graphics& g)
{
    const auto isOn = channelSwitch.getRealValue() != 0.0f;
    const auto bar = getBar();

    g.fillAll (ControlStyle::trackColour (*this, 0.0f));

    g.setColour (isOn ? colour.withBrightness (0.65f) : mutedFill);
    g.fillRect (bar.fill);

    g.setColour (isOn ? colour.withBrightness (0.9f) : mutedMeter);
    // The order of painting matters: the meter covers the fill where they overlap, and the handle
    // comes last to stay visible. At a height of 200, a meterPosition of 0.25 fills the lowest 50
    // pixels.
    g.fillRect (getLocalBounds().toFloat().removeFromBottom ((float) getHeight() * meterPosition));

    g.setColour (Palette::handle.withAlpha (isOn ? 1.0f : 0.5f));
    g.fillRect (bar.handle);
}
