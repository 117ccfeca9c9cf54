/*
 * Posts messages on a bus and counts what its synchronous and asynchronous listeners have heard,
 * before and after the pending messages are dispatched.
 */
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

TEST (MessageBus, EachModeReachesItsListsAtItsTime)
{
    const struct
    {
        PostMode mode;
        // Calls heard by the time postMessage returns, then totals after dispatch. With
        // asynchronousToBoth the synchronous list goes from 0 to 1, as it too has to wait.
        int synchronousAtOnce, synchronousInAll, asynchronousInAll;
    } cases[] { { PostMode::synchronous, 1, 1, 0 },
                { PostMode::asynchronous, 0, 0, 1 },
                { PostMode::both, 1, 1, 1 },
                { PostMode::asynchronousToBoth, 0, 1, 1 } };

    constexpr auto type = MessageType::sampleLoaded;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (static_cast<int> (c.mode));
        OMB_MessageBroadcaster bus;
        const MessageLog synchronous (bus, Delivery::synchronous), asynchronous (bus, Delivery::asynchronous);

        bus.postMessage (OMB_Message (type, "uuid"), c.mode);
        EXPECT_EQ (synchronous.count (type), c.synchronousAtOnce);
        EXPECT_EQ (asynchronous.count (type), 0);

        dispatchPendingMessages();
        EXPECT_EQ (synchronous.count (type), c.synchronousInAll);
        EXPECT_EQ (asynchronous.count (type), c.asynchronousInAll);
        // Reads the value from a log that did get the message, as one of the two may be empty.
        EXPECT_EQ ((c.asynchronousInAll > 0 ? asynchronous : synchronous).lastValue (type).toString(), "uuid");
    }
}

TEST (MessageBus, ListenerRemovedDuringDeliveryIsNotCalled)
{
    struct Rival : OMB_MessageListener
    {
        void onMessage (const OMB_Message&) override
        {
            ++calls;
            // Whichever listener is called first takes the other off the bus while the message is
            // still being delivered.
            bus->removeMessageListener (other);
        }

        OMB_MessageBroadcaster* bus = nullptr;
        Rival* other = nullptr;
        int calls = 0;
    };

    OMB_MessageBroadcaster bus;
    Rival a, b;
    a.bus = b.bus = &bus;
    a.other = &b;
    b.other = &a;

    // The first is added twice. Were it kept twice, it could be called twice and the sum below
    // would be 2.
    for (auto* listener : { &a, &a, &b })
        bus.addMessageListener (listener, Delivery::asynchronous);

    bus.postMessage (OMB_Message(), PostMode::asynchronous);
    dispatchPendingMessages();
    EXPECT_EQ (a.calls + b.calls, 1);
}
