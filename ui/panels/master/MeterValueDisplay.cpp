/*
 * Polls the output module on a timer, keeps the two gains it gets, and paints them as decibel
 * text. The mouse handlers change only the highlight and the module's peak, without a repaint of
 * their own, so their effect shows after the next tick.
 */
#include "ui/panels/master/MeterValueDisplay.h"

#include "core/engine/LevelManagerInterface.h"
#include "dsp/mixing/Output.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int firstRefreshMilliseconds = 100; // Until an overlay has paused the read-out.
constexpr int refreshMilliseconds = 50;

constexpr float silenceDecibels = -100.0f;
constexpr float hoverHighlight = 0.3f;
constexpr float clickHighlight = 0.6f;
} // namespace

juce::String formatDecibelText (float decibels)
{
    // NaN and both infinities end here as well, which keeps them from the cast to int below. The
    // test includes -100 itself because that is what gainToDecibels() gives paint() for a gain of
    // 0.
    if (! std::isfinite (decibels) || decibels <= silenceDecibels)
        return juce::String::fromUTF8 ("\t-\xe2\x88\x9e");

    const auto size = std::abs (decibels);
    // From 10 up the fraction is cut off, not rounded: -24.9 gives "-24". Zero is not above 0, so
    // it takes the minus sign.
    return (decibels > 0.0f ? "+" : "-") + (size >= 10.0f ? juce::String ((int) size) : juce::String (size, 1));
}

OMB_MeterValueDisplay::OMB_MeterValueDisplay (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    startTimer (firstRefreshMilliseconds);
}

void OMB_MeterValueDisplay::resumeUpdates()
{
    // On a running timer this replaces the interval, so it also ends the slower first one.
    startTimer (refreshMilliseconds);
}

void OMB_MeterValueDisplay::timerCallback()
{
    auto& engine = editor.getLevelManager();
    level = engine.getModuleDisplayValue (OMB_ModuleId::output, DisplayId::rmsLeft);
    heldPeak = engine.getModuleDisplayValue (OMB_ModuleId::output, DisplayId::heldPeak);
    repaint();
}

void OMB_MeterValueDisplay::paint (juce::Graphics& g)
{
    const auto peakDecibels = juce::Decibels::gainToDecibels (heldPeak, silenceDecibels);
    const auto levelDecibels = juce::Decibels::gainToDecibels (level, silenceDecibels);

    g.setColour ((peakDecibels >= 0.0f ? Palette::overload : Palette::accent).brighter (highlight));
    g.setFont (Fonts::getBebasFont16());
    g.drawText (formatDecibelText (peakDecibels), 25, 0, 40, getHeight() - 5, juce::Justification::bottomLeft);

    g.setColour (Palette::accent);
    g.setFont (Fonts::getBebasFont34());
    g.drawText (formatDecibelText (levelDecibels), 60, 0, 70, getHeight(), juce::Justification::bottomLeft);

    g.setFont (Fonts::getCircularFont14());
    g.drawText ("dB", 100, 0, 20, getHeight() - 5, juce::Justification::bottomRight);
}

void OMB_MeterValueDisplay::mouseEnter (const juce::MouseEvent&)
{
    highlight = hoverHighlight;
}

void OMB_MeterValueDisplay::mouseExit (const juce::MouseEvent&)
{
    highlight = 0.0f;
}

void OMB_MeterValueDisplay::mouseDown (const juce::MouseEvent&)
{
    // Reset in the module, as the next tick would overwrite a change to heldPeak.
    editor.getLevelManager().getModule<OMB_Output> (OMB_ModuleId::output).peakHold = 0.0f;
    highlight = clickHighlight;
}
