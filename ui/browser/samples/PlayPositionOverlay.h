#pragma once

#include "ui/browser/samples/PositionPredictor.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_EditorInterface;
class OMB_WaveformView;

/** Lies over the waveform view and moves a cursor along it with the sampler, once for each frame of the display. */
class OMB_PlayPositionOverlay : public juce::Component
{
public:
    OMB_PlayPositionOverlay (OMB_EditorInterface&, const OMB_WaveformView&);

    void updateCursor();

private:
    /** A component of its own, so that moving it does not draw the waveform again. */
    struct OMB_PlayPositionCursor : juce::Component
    {
        OMB_PlayPositionCursor() { setOpaque (true); }
        void paint (juce::Graphics&) override;
    };

    OMB_EditorInterface& editor;
    const OMB_WaveformView& view;
    PositionPredictor predictor;
    OMB_PlayPositionCursor playCursor;
    juce::VBlankAttachment displayRefresh { this, [this] { updateCursor(); } };
};
