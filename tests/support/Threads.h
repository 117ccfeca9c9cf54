#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <thread>

/** The moment at which a wait that a test makes in a loop of its own gives up. */
class Deadline
{
public:
    explicit Deadline (int limitMilliseconds = 30000)
        : end (juce::Time::getMillisecondCounterHiRes() + limitMilliseconds)
    {
    }

    bool hasPassed() const { return juce::Time::getMillisecondCounterHiRes() > end; }

private:
    const double end;
};

/** A thread that a test runs beside its own, and that must end soon after it is asked to. Joining it waits for at most
    the limit: a thread that still runs then has hung, and as nothing but the end of the process can stop a thread,
    the test fails and the process ends. The thread that made it joins it, at the latest when it goes. */
class TestThread
{
public:
    explicit TestThread (std::function<void()> work, int limitMilliseconds = 60000);
    ~TestThread();

    /** Whether the work has returned. */
    bool isDone() const { return done; }

    void join();

private:
    void run (const std::function<void()>& work);

    const int limit;
    std::atomic<bool> done { false };
    juce::WaitableEvent finished;
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (TestThread)
};
