#pragma once

#include "core/messaging/Message.h"

/** The two lists that a listener can join. */
enum class Delivery
{
    synchronous,
    asynchronous
};

enum class PostMode
{
    synchronous = 0,       ///< The synchronous list, at once, on the poster's thread. Allocates nothing.
    asynchronous = 1,      ///< The asynchronous list, later, on the message thread.
    both = 2,              ///< Each list in its own way.
    asynchronousToBoth = 3 ///< Both lists, later, on the message thread; the asynchronous one first.
};

/** Announces messages to its listeners, which are called in no particular order. Any thread may post. */
class OMB_MessageBroadcaster : private juce::MessageListener
{
public:
    void addMessageListener (OMB_MessageListener*, Delivery);

    /** Once this returns, no synchronous call to the listener is under way on another thread. */
    void removeMessageListener (OMB_MessageListener*);

    void postMessage (const OMB_Message&, PostMode);

private:
    using Listeners = juce::SortedSet<OMB_MessageListener*>;

    void handleMessage (const juce::Message&) override;
    void deliverSynchronously (const OMB_Message&);
    void deliver (const OMB_Message&, const Listeners&);
    OMB_MessageListener* findListenerAfter (OMB_MessageListener*, const Listeners&) const;

    juce::CriticalSection lock;
    Listeners synchronousListeners, asynchronousListeners;

    // JUCE makes the shared half of a weak reference on first use, without a lock. Holding one from the start keeps
    // two posting threads from both making it.
    const juce::WeakReference<juce::MessageListener> self { this };
};

/** Keeps a listener registered for as long as it lives. Declare it after everything that the listener uses. */
class MessageSubscription
{
public:
    MessageSubscription (OMB_MessageBroadcaster& source, OMB_MessageListener& subscriber, Delivery delivery)
        : broadcaster (source), listener (subscriber)
    {
        broadcaster.addMessageListener (&listener, delivery);
    }

    ~MessageSubscription() { broadcaster.removeMessageListener (&listener); }

private:
    OMB_MessageBroadcaster& broadcaster;
    OMB_MessageListener& listener;

    JUCE_DECLARE_NON_COPYABLE (MessageSubscription)
};
