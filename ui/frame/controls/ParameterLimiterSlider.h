/*
 * Declares a component that shows engine readings and edits two parameters on the same scale.
 * Polling refreshes the readings, while the mouse handlers work on whichever binding the dragged
 * part selects.
 */
#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/LimiterStripGeometry.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/controls/PopupDisplayComponent.h"

/** The master strip: the output's meters and the limiter's gain reduction, with handles for the output level and
    the limiter's threshold. Its menu switches the slower peak meters on and off.
*/
class OMB_ParameterLimiterSlider : public juce::Component, private PollingView
{
public:
    explicit OMB_ParameterLimiterSlider (OMB_EditorInterface&);

private:
    using Part = LimiterStripGeometry::Part;
    using StereoDecibels = std::array<float, 2>;

    LimiterStripGeometry getGeometry() const;
    Part partAt (const juce::MouseEvent&) const;
    ParameterBinding* getDraggedParameter();
    bool isLimiterOff() const;

    void poll() override;
    void levelChanged (float decibels);
    void setHoveredPart (Part);
    void showMenu();
    void togglePeakMetering();

    void mouseMove (const juce::MouseEvent& event) override { setHoveredPart (partAt (event)); }
    void mouseExit (const juce::MouseEvent&) override { setHoveredPart (Part::none); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void drawMeters (juce::Graphics&, const StereoDecibels&, float darkening) const;
    void drawReduction (juce::Graphics&) const;
    void drawThresholdHandle (juce::Graphics&) const;
    void drawLevelHandle (juce::Graphics&) const;

    OMB_EditorInterface& editor;
    /* Shows the level while the mouse is held; levelChanged keeps its text current. */
    OMB_PopupDisplayComponent bubble;
    /* Left channel first, and replaced as a whole by each poll. */
    StereoDecibels meterLevels {}, meterPeaks {}, reductions {};
    /* The dragged part is none between drags, and setHoveredPart is the one place that changes the
       hovered part. */
    Part draggedPart = Part::none, hoveredPart = Part::none;
    /* Read from the saved setting at construction; togglePeakMetering then changes both together. */
    bool peakMetering;
    /* Last, because their callbacks use the bubble. Destroyed first, they stop listening and close
       an open gesture while the other members still exist. */
    ParameterBinding level, threshold;
};
