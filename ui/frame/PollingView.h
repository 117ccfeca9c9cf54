#pragma once

#include "ui/frame/Mixins.h"

#include <juce_events/juce_events.h>

/** A view that reads the sound from a timer, which runs from the start and rests while the view is paused. */
class PollingView : public OMB_Component, private juce::Timer
{
public:
    void resumeUpdates() override { startTimer (interval); }
    void pauseUpdates() override { stopTimer(); }

protected:
    explicit PollingView (int milliseconds) : interval (milliseconds) { startTimer (interval); }

    virtual void poll() = 0;

private:
    void timerCallback() final { poll(); }

    const int interval;
};
