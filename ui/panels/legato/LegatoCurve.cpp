#include "ui/panels/legato/LegatoCurve.h"

#include "core/engine/LevelManagerInterface.h"
#include "dsp/control/Glide.h"
#include "dsp/control/KeyboardFollow.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int refreshMilliseconds = 12;
constexpr float leftInset = 2.0f, verticalInset = 3.0f;
constexpr int dotRadius = 2;

constexpr int numSteps = 100;
constexpr int lastDrawnStep = 98; // Short of the rounded corner.

float timeAt (int step)
{
    return (float) step / (float) numSteps;
}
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

juce::Point<float> OMB_LegatoCurve::toPicture (float time, float progress) const
{
    const auto plot = getLocalBounds().toFloat().withTrimmedLeft (leftInset).reduced (0.0f, verticalInset);
    return plot.getRelativePoint (time, 1.0f - progress);
}

juce::Point<int> OMB_LegatoCurve::pointForProgress (float progress) const
{
    int step = 0;

    while (step < numSteps && progressAt (timeAt (step)) < progress)
        ++step;

    return toPicture (timeAt (step), progress).toInt().translated (-dotRadius, -dotRadius);
}

void OMB_LegatoCurve::poll()
{
    const auto& keyboard = editor.getLevelManager().getModule<OMB_KeyboardFollow> (OMB_ModuleId::keyboardFollow);
    const auto progress = keyboard.getGlideTime() == 0.0f ? 1.0f : keyboard.getGlideProgress();

    if (progress > 0.001f && progress < 1.0f)
        dot.place (juce::Rectangle (2 * dotRadius, 2 * dotRadius).withPosition (pointForProgress (progress)));
    else
        dot.place ({});
}

void OMB_LegatoCurve::paint (juce::Graphics& g)
{
    g.setColour (Palette::strip);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);

    juce::Path path;
    path.startNewSubPath (toPicture (0.0f, 0.0f));

    for (int step = 1; step <= lastDrawnStep; ++step)
        path.lineTo (toPicture (timeAt (step), progressAt (timeAt (step))));

    g.setColour (Palette::accent);
    g.strokePath (path, { 1.0f, juce::PathStrokeType::curved });
}
