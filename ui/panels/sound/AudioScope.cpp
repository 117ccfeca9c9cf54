/*
 * Shows the pictures that the processor's scope makes. Each tick passes on a changed screen scale,
 * takes the latest picture and asks for a repaint; paint() notes the scale for the next tick and
 * swaps the new picture in. A running timer also stands for an attached view, so attaching and
 * detaching stay paired.
 */
#include "ui/panels/sound/AudioScope.h"

#include "core/processor/ProcessorInterface.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
// Keeps clear of the panel's lines on either side.
constexpr int margin = 1;
} // namespace

OMB_AudioScope::OMB_AudioScope (OMB_EditorInterface& editor)
    : scope (editor.getProcessorInterface().getScope()), settings { .width = 288,
                                                                    .height = 110,
                                                                    .triggerMode =
                                                                        TriggeredScope::TriggerMode::risingEdge,
                                                                    .verticalZoom = 0.35f,
                                                                    .trace = Palette::synth,
                                                                    .background = Palette::strip }
{
    setSize (settings.width + 2 * margin, settings.height);
    // The scope gets its settings before the view is attached.
    scope.setSettings (settings);
    OMB_AudioScope::resumeUpdates();
}

OMB_AudioScope::~OMB_AudioScope()
{
    // The scope is the processor's, and would otherwise keep a view attached that no longer
    // exists.
    OMB_AudioScope::pauseUpdates();
}

void OMB_AudioScope::resumeUpdates()
{
    // Tested before startTimer(), which would make it true. A repeated call therefore attaches
    // only once.
    if (! isTimerRunning())
        scope.attachView();

    startTimer (TriggeredScope::frameMilliseconds);
}

void OMB_AudioScope::pauseUpdates()
{
    if (isTimerRunning())
        scope.detachView();

    stopTimer();
}

void OMB_AudioScope::timerCallback()
{
    // Asking for the screen's own resolution keeps the trace sharp at every zoom.
    if (std::exchange (settings.pixelScale, paintedScale) != paintedScale)
        scope.setSettings (settings);

    // Without a new picture the last one stays. One that has not been painted yet is replaced.
    if (auto latest = scope.takePicture(); latest.isValid())
    {
        nextPicture = std::move (latest);
        repaint();
    }
}

void OMB_AudioScope::paint (juce::Graphics& g)
{
    paintedScale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // OpenGL can free the old picture's texture only while it is painting.
    if (nextPicture.isValid())
        picture = std::exchange (nextPicture, {});

    const auto area = getLocalBounds().reduced (margin, 0);
    g.setColour (settings.background);
    g.fillRect (area);
    // Stretched to the area, so a picture made at the previous scale still fills it.
    g.drawImage (picture, area.toFloat());
}
