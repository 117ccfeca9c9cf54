#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TestThread::TestThread (std::function<void()> work, int limitMilliseconds)
    : limit (limitMilliseconds), thread ([this, work = std::move (work)] { run (work); })
{
}

void TestThread::run (const std::function<void()>& work)
{
    work();
    done = true;
    finished.signal();
}

TestThread::~TestThread()
{
    join();
}

void TestThread::join()
{
    if (! thread.joinable())
        return;

    if (! finished.wait (limit))
    {
        // Its stack and what it works on belong to the test, so it can neither be left running nor be let go.
        ADD_FAILURE() << "A thread of the test has not ended within " << limit
                      << " ms: it has hung, and the process ends";
        std::fflush (stdout);
        std::_Exit (EXIT_FAILURE);
    }

    thread.join();
}
