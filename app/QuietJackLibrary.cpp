#include "app/QuietJackLibrary.h"

#include <cstdio>

#if JUCE_JACK
    #include <dlfcn.h>
#endif

namespace
{
void dropMessage (const char*) {}

/** What the library itself does with a message. */
void printMessage (const char* message)
{
    std::fprintf (stderr, "%s\n", message);
    std::fflush (stderr);
}

QuietJackLibrary::Lookup findJackLibrary()
{
#if JUCE_JACK
    // The library that the JACK device type loads by name on its first scan and keeps; loading it again gives the
    // same one, which stays loaded as well.
    auto* library = dlopen ("libjack.so.0", RTLD_LAZY);

    if (library == nullptr)
        library = dlopen ("libjack.so", RTLD_LAZY);

    if (library != nullptr)
        return [library] (const char* name) { return dlsym (library, name); };
#endif

    return [] (const char*) -> void* { return nullptr; };
}
} // namespace

QuietJackLibrary::QuietJackLibrary() : QuietJackLibrary (findJackLibrary()) {}

QuietJackLibrary::QuietJackLibrary (const Lookup& lookUp)
{
    for (auto& handler : handlers)
    {
        handler.set = reinterpret_cast<SetHandler> (lookUp (handler.setterName));

        if (handler.set == nullptr)
            continue;

        // Some builds of the library keep the handlers to themselves, and then it gets one that prints as its own does.
        const auto* current = static_cast<Handler*> (lookUp (handler.variableName));
        handler.saved = current != nullptr && *current != nullptr ? *current : printMessage;
        handler.set (dropMessage);
    }
}

QuietJackLibrary::~QuietJackLibrary()
{
    for (const auto& handler : handlers)
        if (handler.set != nullptr)
            handler.set (handler.saved);
}
