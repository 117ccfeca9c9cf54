#include "tests/support/MessageLoop.h"

#include "tests/support/Threads.h"

#include <stdexcept>

// The product is built without modal loops, so the tests turn JUCE's queue by hand.
namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

void dispatchPendingMessages()
{
    // Busy timers can keep the queue filled for ever, so each round ends at a marker behind what was waiting.
    constexpr int rounds = 4;

    for (int round = 0; round < rounds; ++round)
    {
        // Shared, as the marker may still be waiting when a broken test gives up on it.
        const auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });

        for (const Deadline deadline; ! *reached;)
        {
            // Thrown, as the benchmark shares this too: a test fails by it all the same.
            if (deadline.hasPassed())
                throw std::runtime_error ("The messages that were waiting were not delivered within the limit");

            juce::dispatchNextMessageOnSystemQueue (true);
        }
    }
}

bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds)
{
    const Deadline deadline (limitMilliseconds);

    while (! condition())
    {
        if (deadline.hasPassed())
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

void runMessageLoopFor (int milliseconds)
{
    std::ignore = runMessageLoopUntil ([] { return false; }, milliseconds);
}

std::vector<MessageType> MessageLog::types() const
{
    const juce::ScopedLock scope (lock);
    std::vector<MessageType> result;

    for (const auto& [type, values] : received)
        result.push_back (type);

    return result;
}

int MessageLog::count (MessageType type) const
{
    const auto all = types();
    return static_cast<int> (std::count (all.begin(), all.end(), type));
}

juce::var MessageLog::lastValue (MessageType wanted, size_t index) const
{
    const juce::ScopedLock scope (lock);
    juce::var result;

    for (const auto& [type, values] : received)
        if (type == wanted)
            result = values[index];

    return result;
}

void MessageLog::onMessage (const OMB_Message& message)
{
    const juce::ScopedLock scope (lock);
    received.emplace_back (message.type, message.values);
}
