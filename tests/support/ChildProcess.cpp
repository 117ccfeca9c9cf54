#include "tests/support/ChildProcess.h"

#include "tests/support/Threads.h"

#include <juce_events/juce_events.h>

#include <map>

namespace
{
constexpr auto childOption = "--child-task";

// Written by the child as its task returns. A child that a signal ends gives no exit code on Linux, which JUCE then
// reports as 0; without this line it cannot pass for one that finished.
constexpr auto endMark = "child task returned ";

// How long a child that has been ended may still hold its output open.
constexpr int endedChildMilliseconds = 10000;

std::map<juce::String, ChildTask>& getTasks()
{
    static std::map<juce::String, ChildTask> tasks;
    return tasks;
}
} // namespace

ChildTaskRegistration::ChildTaskRegistration (const char* name, ChildTask task)
{
    getTasks()[name] = task;
}

std::unique_ptr<juce::ChildProcess> startChildTask (const juce::String& name, const juce::StringArray& arguments)
{
    juce::StringArray command { juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
                                childOption, name };
    command.addArray (arguments);

    auto child = std::make_unique<juce::ChildProcess>();
    return child->start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr) ? std::move (child)
                                                                                                   : nullptr;
}

bool finishedWell (juce::ChildProcess& child, int limitMilliseconds)
{
    // Reading keeps a talkative child from filling the pipe and stopping. The read returns only once the child has
    // closed its output, so it runs beside the wait, which keeps the limit. Only a process that the child has started,
    // and that outlives it, can keep the output open once the child has ended: then the run ends instead of hanging.
    juce::String output;
    TestThread reader ([&] { output = child.readAllProcessOutput(); }, endedChildMilliseconds);

    const auto finished = child.waitForProcessToFinish (limitMilliseconds);

    if (! finished)
    {
        child.kill();
        std::ignore = child.waitForProcessToFinish (endedChildMilliseconds);
    }

    reader.join();

    const auto ranToItsEnd = output.contains (endMark + juce::String (0));
    const auto well = finished && child.getExitCode() == 0 && ranToItsEnd;

    if (! well)
        std::fprintf (stderr, "%s\nThe child task %s\n", output.toRawUTF8(),
                      ! finished ? "was ended at its time limit" : "did not return 0");

    return well;
}

std::optional<int> runChildTaskIfAsked (int argc, char** argv)
{
    if (argc < 3 || juce::String (argv[1]) != childOption)
        return std::nullopt;

    const auto task = getTasks().find (argv[2]);

    if (task == getTasks().end())
        return 2;

    juce::StringArray arguments;

    for (int i = 3; i < argc; ++i)
        arguments.add (argv[i]);

    const juce::ScopedJuceInitialiser_GUI framework;
    const auto exitCode = task->second (arguments);

    std::printf ("\n%s%d\n", endMark, exitCode);
    std::fflush (stdout);
    return exitCode;
}
