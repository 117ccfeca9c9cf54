#pragma once

#include <functional>

/** The JACK library writes every failure to standard error, and looking for a server where none runs fails twice at
    every start, in five lines each time. While one of these lives the library's error and info messages are dropped;
    after that it has handlers that print again, so that a user who chooses JACK in the audio settings sees why it
    cannot be reached. Message thread. */
class QuietJackLibrary
{
public:
    using Handler = void (*) (const char* message);

    /** Finds a function or variable of the JACK library by name; null where it has none. */
    using Lookup = std::function<void*(const char* name)>;

    /** Quietens the library that the JACK device type loads, where there is one. */
    QuietJackLibrary();
    explicit QuietJackLibrary (const Lookup&);
    ~QuietJackLibrary();

    QuietJackLibrary (const QuietJackLibrary&) = delete;
    QuietJackLibrary& operator= (const QuietJackLibrary&) = delete;

private:
    using SetHandler = void (*) (Handler);

    struct Messages
    {
        const char* setterName;
        const char* variableName;
        SetHandler set = nullptr;
        Handler saved = nullptr;
    };

    Messages handlers[2] { { "jack_set_error_function", "jack_error_callback" },
                           { "jack_set_info_function", "jack_info_callback" } };
};
