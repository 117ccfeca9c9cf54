#pragma once

#include <juce_core/juce_core.h>

/** Work that a second process of the test program does, on the library of the test that starts it, as a second
    instance of the instrument in another host would. */
using ChildTask = int (*) (const juce::StringArray& arguments);

/** Made at namespace scope, it lets tests start the task by its name. */
struct ChildTaskRegistration
{
    ChildTaskRegistration (const char* name, ChildTask);
};

/** Starts the test program again to run the task. Null when it cannot be started. */
std::unique_ptr<juce::ChildProcess> startChildTask (const juce::String& name, const juce::StringArray& arguments = {});

/** True when the task returned 0 within the limit, which keeps a broken test from hanging. A child that is still
    running at the limit is ended, and one that crashed or was ended does not count as finished. */
[[nodiscard]] bool finishedWell (juce::ChildProcess&, int limitMilliseconds = 60000);

/** When the program was started for a task, runs it and gives its exit code. */
std::optional<int> runChildTaskIfAsked (int argc, char** argv);
