#include "tests/support/MessageLoop.h"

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
        auto reached = false;
        juce::MessageManager::callAsync ([&reached] { reached = true; });

        while (! reached)
            juce::dispatchNextMessageOnSystemQueue (true);
    }
}

bool runMessageLoopUntil (const std::function<bool()>& condition, int limitMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + limitMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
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

    for (const auto& [type, value] : received)
        result.push_back (type);

    return result;
}

int MessageLog::count (MessageType type) const
{
    const auto all = types();
    return static_cast<int> (std::count (all.begin(), all.end(), type));
}

juce::var MessageLog::lastValue (MessageType wanted) const
{
    const juce::ScopedLock scope (lock);
    juce::var result;

    for (const auto& [type, value] : received)
        if (type == wanted)
            result = value;

    return result;
}

void MessageLog::onMessage (const OMB_Message& message)
{
    const juce::ScopedLock scope (lock);
    received.emplace_back (message.type, message.values[0]);
}
