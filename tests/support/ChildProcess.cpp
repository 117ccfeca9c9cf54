#include "tests/support/ChildProcess.h"

#include <juce_events/juce_events.h>

#include <map>

namespace
{
constexpr auto childOption = "--child-task";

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
    // Reading keeps a talkative child from filling the pipe and stopping.
    const auto output = child.readAllProcessOutput();
    const auto finished = child.waitForProcessToFinish (limitMilliseconds);

    if (! finished || child.getExitCode() != 0)
        std::fputs (output.toRawUTF8(), stderr);

    return finished && child.getExitCode() == 0;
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
    return task->second (arguments);
}
