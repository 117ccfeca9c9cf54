#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "ui/browser/samples/WaveformGeometry.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/HelpTipClient.h"

#include <optional>

class OMB_WaveformView;

/** In stretch mode, marks where the attack ends and the steady body begins, and lets the user move that split from
    cycle to cycle. It also tells the waveform view below how to stretch its picture. Message thread only.
*/
class OMB_StretchOverlay : public juce::Component, private OMB_MessageListener
{
public:
    OMB_StretchOverlay (OMB_EditorInterface&, OMB_WaveformView&);

    /** Only the split takes the mouse. */
    bool hitTest (int x, int y) override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void onMessage (const OMB_Message&) override { update(); }
    void update();

    bool isActive() const;
    std::optional<StretchLayout> findLayout() const;
    int findShiftNearest (float x) const;
    float timeToX (double seconds) const;

    OMB_WaveformView& view;
    HelpTipClient helpTip;

    /** Empty unless stretching is on and the sample has a steady body. */
    std::optional<StretchLayout> layout;

    ParameterBinding stretchOn, length, split;
    const MessageSubscription viewChanges;
};
