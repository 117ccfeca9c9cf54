#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/FeedbackDot.h"
#include "ui/frame/controls/ParameterBinding.h"

using GlideFeedback = FeedbackDot;

/** The shape of a glide, with a dot that climbs it while one is running. */
class OMB_LegatoCurve : public juce::Component, private PollingView
{
public:
    explicit OMB_LegatoCurve (OMB_EditorInterface&);

    /** The top left corner of the dot, for a glide that has covered that share of its interval. */
    juce::Point<int> pointForProgress (float progress) const;

private:
    /** The share of the interval that is covered after a share of the time. */
    float progressAt (float time) const;
    float getDrawingHeight() const;

    void poll() override;
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    GlideFeedback dot;
    ParameterBinding curve { editor, ParameterId::keyboardCurve, [this] (const auto&) { repaint(); } };
};
