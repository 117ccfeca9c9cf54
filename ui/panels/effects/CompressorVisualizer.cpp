/*
 * Keeps the chart as an image that poll shifts one pixel to the right before drawing the newest
 * levels into the column that this frees. paint copies the image and lays the threshold's line and
 * label over it, so these never become part of the history. yOf places input, gain and threshold
 * on one scale, which makes them comparable by eye. Dragging changes only the parameter, and the
 * repaint at the end of poll shows the result.
 */
#include "ui/panels/effects/CompressorVisualizer.h"

#include "core/engine/LevelManagerInterface.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/controls/DecibelScale.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int refreshMilliseconds = 50;
constexpr float margin = 10.0f; // Above and below the scale, so that the threshold's label always fits.

const juce::Colour gainColour { 0xff666768 };
} // namespace

OMB_CompressorVisualizer::OMB_CompressorVisualizer (OMB_EditorInterface& editorToUse)
    : PollingView (refreshMilliseconds), editor (editorToUse)
{
}

// At a height of 70 the scale has 50 pixels: position 1 lies at y 10, position 0.5 at 35 and
// position 0 at 60.
float OMB_CompressorVisualizer::yOf (float decibels) const
{
    const auto position = positionOfDecibels (threshold.getParameter().range, decibels);
    return ((float) getHeight() - 2.0f * margin) * (1.0f - position) + margin;
}

void OMB_CompressorVisualizer::poll()
{
    const auto& compressor = editor.getLevelManager().getModule (OMB_ModuleId::compressor);
    const auto inputY = yOf (compressor.getDisplayValue (DisplayId::compressorInput));
    const auto gainY = yOf (compressor.getDisplayValue (DisplayId::compressorReduction));

    // The shift must come before the clearing, or the latest column would be lost. At one pixel
    // per 50 ms, a chart 188 pixels wide holds about 9.4 seconds.
    history.moveImageSection (1, 0, 0, 0, history.getWidth(), history.getHeight());
    history.clear (history.getBounds().withWidth (1));

    juce::Graphics g (history);
    g.setColour (Palette::track);
    g.drawLine (0.0f, (float) (getHeight() - 1), 0.0f, inputY);
    g.setColour (gainColour);
    // Starting from the previous height joins the separate readings into a continuous line.
    g.drawLine (0.0f, std::trunc (previousGainY), 1.0f, std::trunc (gainY));

    previousGainY = gainY;
    repaint();
}

// The gain line restarts from 0 dB at the new height. The image is stretched rather than replaced,
// which keeps the past visible, and it is never smaller than 1 by 1, as an image needs some size.
void OMB_CompressorVisualizer::resized()
{
    previousGainY = yOf (0.0f);
    history = history.rescaled (std::max (getWidth(), 1), std::max (getHeight(), 1));
}

// Uses the full height, without the margins: y 7 of 70 gives 0.9, and a drag beyond either edge
// stays at 1 or 0. A click without a drag begins and ends a gesture but changes nothing.
void OMB_CompressorVisualizer::mouseDrag (const juce::MouseEvent& event)
{
    threshold.setValue (1.0f - std::clamp (event.position.y / (float) getHeight(), 0.0f, 1.0f));
}

void OMB_CompressorVisualizer::paint (juce::Graphics& g)
{
    g.drawImageAt (history, 0, 0);

    // For y 35 the label covers 26 to 44, and the line is drawn in two parts to leave it free.
    const auto y = (int) yOf (threshold.getRealValue());
    const auto label = juce::Rectangle (58, 18).withCentre ({ getWidth() / 2, y });

    g.setColour (Palette::accent);
    g.drawLine (0.0f, (float) y, (float) (label.getX() - 1), (float) y);
    g.drawLine ((float) (label.getRight() + 1), (float) y, (float) getWidth(), (float) y);
    g.drawRoundedRectangle (label.toFloat(), 10.0f, 0.75f);

    g.setColour (juce::Colours::white);
    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText ("threshold", label, juce::Justification::centred, 1);

    // Above the line, unless there is no room.
    const auto valueY = label.getY() + (y < 13 ? 8 : -8);
    g.setFont (Fonts::getCircularFont12());
    // The cast drops the fraction, so -12.7 reads as "-12 dB".
    g.drawFittedText (juce::String ((int) threshold.getRealValue()) + " dB", 4, valueY, 30, 18,
                      juce::Justification::left, 1);
}
