/*
 * Draws the glide's curve from the curve parameter and moves a small dot along it as the
 * keyboard's glide proceeds. Both the drawing and the dot use progressAt, so the dot follows the
 * line that is shown. The engine reports progress, not time, so pointForProgress searches the
 * curve for the time that belongs to it.
 */
#include "ui/panels/legato/LegatoCurve.h"

#include "core/engine/LevelManagerInterface.h"
#include "dsp/control/Glide.h"
#include "dsp/control/KeyboardFollow.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int refreshMilliseconds = 12;
constexpr float horizontalInset = 2.0f, verticalInset = 6.0f;
constexpr float dotRadius = 2.0f;

// The curve is drawn, and searched for the dot, in steps of time that add up as floats, as its owner always has.
constexpr float timeStep = 0.01f;
constexpr float lastDrawnTime = 0.98f; // Short of the rounded corner.
} // namespace

OMB_LegatoCurve::OMB_LegatoCurve (OMB_EditorInterface& editorToUse)
    : PollingView (refreshMilliseconds), editor (editorToUse), dot (Palette::accent)
{
    addChildComponent (dot);
}

float OMB_LegatoCurve::progressAt (float time) const
{
    return shapeGlide (time, curve.getValue());
}

float OMB_LegatoCurve::getDrawingHeight() const
{
    return (float) getHeight() - verticalInset;
}

// Finds the first step whose progress is high enough; if none is, the time stays 0. In an area of
// 102 by 66, half the progress at half the time gives a corner near 50, 31. The dot is 4 pixels
// wide, so its centre is at 52, 33, just where paint draws that point of the curve.
juce::Point<int> OMB_LegatoCurve::pointForProgress (float progress) const
{
    auto time = 0.0f;

    for (auto t = 0.0f; t <= 1.0f; t += timeStep)
    {
        if (progressAt (t) >= progress)
        {
            time = t;
            break;
        }
    }

    return { (int) (((float) getWidth() - dotRadius) * time + (horizontalInset - dotRadius)),
             (int) ((1.0f - progress) * getDrawingHeight() + verticalInset - 2.0f * dotRadius - 1.0f) };
}

void OMB_LegatoCurve::poll()
{
    const auto& keyboard = editor.getLevelManager().getModule<OMB_KeyboardFollow> (OMB_ModuleId::keyboardFollow);
    // A glide time of 0 counts as finished, whatever progress is reported.
    const auto progress = keyboard.getGlideTime() == 0.0f ? 1.0f : keyboard.getGlideProgress();
    const auto dotSize = (int) (2.0f * dotRadius);

    // Both ends are left out, so the dot shows only during a glide and not while the progress
    // rests at 0 or 1.
    if (progress > 0.001f && progress < 1.0f)
        dot.place (juce::Rectangle (dotSize, dotSize).withPosition (pointForProgress (progress)));
    else
        dot.place ({});
}

void OMB_LegatoCurve::paint (juce::Graphics& g)
{
    g.setColour (Palette::strip);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);

    const auto width = (float) getWidth() - horizontalInset, height = getDrawingHeight();
    juce::Path path;
    // Half of the vertical inset, 3 pixels, stays free above and below the curve.
    path.startNewSubPath (horizontalInset, verticalInset / 2.0f + height);

    for (auto t = 0.0f; t <= lastDrawnTime; t += timeStep)
        path.lineTo (width * t + horizontalInset, (1.0f - progressAt (t)) * height + verticalInset / 2.0f);

    g.setColour (Palette::accent);
    g.strokePath (path, { 1.0f, juce::PathStrokeType::curved });
}
