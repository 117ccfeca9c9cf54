#pragma once

#include "core/messaging/MessageBroadcaster.h"

#include <functional>

/** Delivers the messages that are waiting, and those that they post. Throws when they have not gone within 30 s. */
void dispatchPendingMessages();

/** Runs the message loop until the condition holds. The time limit only keeps a broken test from hanging. */
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds = 30000);

/** Runs the message loop for a while, to let timers and animations go by. */
void runMessageLoopFor (int milliseconds);

/** Keeps what a broadcaster sends to one of its lists. */
class MessageLog : private OMB_MessageListener
{
public:
    MessageLog (OMB_MessageBroadcaster& broadcaster, Delivery delivery) : subscription (broadcaster, *this, delivery) {}

    std::vector<MessageType> types() const;
    int count (MessageType) const;

    /** A value of the latest message of a type; void when there was none. */
    juce::var lastValue (MessageType, size_t index = 0) const;

private:
    void onMessage (const OMB_Message&) override;

    juce::CriticalSection lock;
    std::vector<std::pair<MessageType, decltype (OMB_Message::values)>> received;
    MessageSubscription subscription;
};
