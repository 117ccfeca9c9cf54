#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "ui/browser/samples/SamplePoints.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/HelpTipClient.h"

class OMB_WaveformView;

/** Lies over the waveform view and shows the sampler's start, end, fades and loop. Dragged marks snap to zero
   crossings.

    Away from the marks the mouse goes on to the view. Message thread only.
*/
class OMB_SampleEditorOverlay : public juce::Component, private OMB_MessageListener
{
public:
    OMB_SampleEditorOverlay (OMB_EditorInterface&, OMB_WaveformView&);

    /** Puts the points where a new sample starts out: the whole sample, and no loop. */
    void resetToDefaults();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void onMessage (const OMB_Message&) override { update(); }
    void update();

    SamplePoints getPoints() const;
    SampleMark findMarkAt (const juce::MouseEvent&) const;
    std::vector<ParameterBinding*> getParametersOf (SampleMark);
    juce::MouseCursor getCursorFor (SampleMark) const;
    void moveLoop (float pointerPosition);

    void drawRegion (juce::Graphics&, const SamplePoints&) const;
    void drawEnvelope (juce::Graphics&, const SamplePoints&) const;
    void drawLoop (juce::Graphics&, const SamplePoints&) const;
    void drawMark (juce::Graphics&, float x, float rowTop, float flagWidth) const;

    ParameterBinding bind (ParameterId id)
    {
        return { editor, id, [this] (auto&) { update(); } };
    }

    OMB_EditorInterface& editor;
    OMB_WaveformView& view;
    const juce::MouseCursor magnifier;
    HelpTipClient helpTip { editor, *this, HelpTip::sampleDrop };

    SampleMark hovered = SampleMark::none, dragged = SampleMark::none;
    juce::Range<float> loopAroundPointer;

    /** Of the crossing that each loop point last lay on. */
    bool loopStartRising = false, loopEndRising = false;

    ParameterBinding start = bind (ParameterId::samplerStart), end = bind (ParameterId::samplerEnd);
    ParameterBinding fadeIn = bind (ParameterId::samplerAttack), fadeOut = bind (ParameterId::samplerDecay);
    ParameterBinding loopStart = bind (ParameterId::samplerLoopStart), loopEnd = bind (ParameterId::samplerLoopEnd);
    ParameterBinding crossfade = bind (ParameterId::samplerLoopCrossfade);
    ParameterBinding loopOn = bind (ParameterId::samplerLoopOn), stretchOn = bind (ParameterId::samplerStretchOn);
    const MessageSubscription viewChanges;
};
