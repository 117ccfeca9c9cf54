/*
 * Registers four small tasks that end in different ways, and runs each in a second process to see
 * how finishedWell judges it. The table in the test pairs a task's name with the expected verdict.
 * A name must be the same in both places, as the child is started by its name alone.
 */
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

namespace
{
const ChildTaskRegistration hang ("hang",
                                  [] (const juce::StringArray&)
                                  {
                                      // About 24 days, so that only the limit can end this child.
                                      juce::Thread::sleep (std::numeric_limits<int>::max());
                                      return 0;
                                  });

const ChildTaskRegistration crash ("crash",
                                   [] (const juce::StringArray&)
                                   {
                                       std::abort();
                                       return 0;
                                   });

// Ends in an orderly way but with 1, so the exit code alone has to make the difference here.
const ChildTaskRegistration fail ("fail", [] (const juce::StringArray&) { return 1; });
const ChildTaskRegistration succeed ("succeed", [] (const juce::StringArray&) { return 0; });
} // namespace

// A child that never ends would otherwise hold the test until the whole run is stopped.
TEST (ChildTask, OneThatHangsIsEndedAtTheLimitAndOnlyOneThatReturnsZeroFinishesWell)
{
    const std::pair<const char*, bool> cases[] {
        { "hang", false }, { "crash", false }, { "fail", false }, { "succeed", true }
    };

    for (const auto& [task, expected] : cases)
    {
        SCOPED_TRACE (task);
        const auto child = startChildTask (task);
        ASSERT_NE (child, nullptr);

        // The hanging task uses up its whole limit, hence 2000 ms and not the default of 60000.
        EXPECT_EQ (finishedWell (*child, 2000), expected);
        EXPECT_FALSE (child->isRunning());
    }
}
