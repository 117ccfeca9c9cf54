#pragma once

#include "core/messaging/MessageBroadcaster.h"

#include <functional>

class OMB_EditorInterface;

/** Calls back, on the message thread, whenever the sampler's sample or its record may have changed.

    What is changed on the message thread is reported at once. Declare it after whatever the callback uses.
*/
class SampleWatcher : private OMB_MessageListener, private juce::AsyncUpdater
{
public:
    SampleWatcher (OMB_EditorInterface&, std::function<void()> onChange);

private:
    void onMessage (const OMB_Message&) override;
    void handleAsyncUpdate() override { callback(); }

    const std::function<void()> callback;
    const MessageSubscription engine, presets, samples;
};
