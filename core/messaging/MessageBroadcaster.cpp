/*
 * Passes each posted message to the synchronous listeners on the poster's thread, to the
 * asynchronous ones through JUCE's message queue, or to both. One lock guards both lists.
 * Synchronous delivery holds it throughout, while asynchronous delivery takes it only to look up
 * the next listener.
 */
#include "core/messaging/MessageBroadcaster.h"

void OMB_MessageBroadcaster::addMessageListener (OMB_MessageListener* listener, Delivery delivery)
{
    if (listener == nullptr)
        return;

    const juce::ScopedLock scope (lock);
    (delivery == Delivery::asynchronous ? asynchronousListeners : synchronousListeners).add (listener);
}

void OMB_MessageBroadcaster::removeMessageListener (OMB_MessageListener* listener)
{
    // Waits here while another thread delivers synchronously. A listener may still remove itself
    // from within its own call, as the lock is re-entrant.
    const juce::ScopedLock scope (lock);
    synchronousListeners.removeValue (listener);
    asynchronousListeners.removeValue (listener);
}

void OMB_MessageBroadcaster::postMessage (const OMB_Message& message, PostMode mode)
{
    if (mode != PostMode::synchronous)
    {
        auto queued = std::make_unique<OMB_Message> (message);
        queued->deliverToSynchronousListeners = mode == PostMode::asynchronousToBoth;
        // JUCE takes ownership of the queued message and deletes it after delivery, so it has to
        // be a heap copy that outlives the caller's message.
        juce::MessageListener::postMessage (queued.release());
    }

    if (mode == PostMode::synchronous || mode == PostMode::both)
        deliverSynchronously (message);
}

void OMB_MessageBroadcaster::handleMessage (const juce::Message& queued)
{
    const auto& message = static_cast<const OMB_Message&> (queued);

    // The lock is not held across these calls, so a slow view never holds up the audio thread's posts.
    deliver (message, asynchronousListeners);

    if (message.deliverToSynchronousListeners)
        deliverSynchronously (message);
}

void OMB_MessageBroadcaster::deliverSynchronously (const OMB_Message& message)
{
    const juce::ScopedLock scope (lock);
    deliver (message, synchronousListeners);
}

// The list is searched afresh after every call, because a listener may add or remove others.
void OMB_MessageBroadcaster::deliver (const OMB_Message& message, const Listeners& listeners)
{
    OMB_MessageListener* listener = nullptr;

    while ((listener = findListenerAfter (listener, listeners)) != nullptr)
        listener->onMessage (message);
}

OMB_MessageListener* OMB_MessageBroadcaster::findListenerAfter (OMB_MessageListener* previous,
                                                                const Listeners& listeners) const
{
    const juce::ScopedLock scope (lock);
    // The set is sorted by address, so the search works even if the previous listener has gone.
    // With listeners at 10, 20 and 30, removing 20 during its own call still leads on to 30. Null
    // sorts before them and starts the walk.
    const auto next = std::upper_bound (listeners.begin(), listeners.end(), previous, std::less<>());
    return next != listeners.end() ? *next : nullptr;
}
