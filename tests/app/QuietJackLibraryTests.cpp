/*
 * Stands in for a JACK library with two handler variables and their setters, which
 * QuietJackLibrary finds by name through a lookup function. The test swaps handlers by creating
 * and destroying that object, and calls whatever the variables then hold to see who speaks.
 */
#include "app/QuietJackLibrary.h"

#include <gtest/gtest.h>

namespace
{
using Handler = QuietJackLibrary::Handler;

/** The handlers of a JACK library, with which it starts. */
Handler errorHandler = nullptr, infoHandler = nullptr;
std::string heardByItsOwn;

// Records instead of printing, so a message that still reaches the library's first handler can be
// told from one written to standard error.
void itsOwnHandler (const char* message)
{
    heardByItsOwn += message;
}

void setErrorHandler (Handler handler)
{
    errorHandler = handler;
}

void setInfoHandler (Handler handler)
{
    infoHandler = handler;
}

/** A JACK library that has both setters, and lets its handlers be read or not. */
QuietJackLibrary::Lookup jackLibrary (bool exportsItsHandlers)
{
    return [exportsItsHandlers] (const char* name) -> void*
    {
        const std::string_view wanted = name;

        if (wanted == "jack_set_error_function")
            return reinterpret_cast<void*> (setErrorHandler);
        if (wanted == "jack_set_info_function")
            return reinterpret_cast<void*> (setInfoHandler);
        // The setters are returned as functions, but here it is the address of the variable,
        // through which the handler in force can be read.
        if (exportsItsHandlers && wanted == "jack_error_callback")
            return &errorHandler;
        if (exportsItsHandlers && wanted == "jack_info_callback")
            return &infoHandler;

        return nullptr;
    };
}

/** What a handler writes on standard error for a message. */
std::string printedBy (Handler handler)
{
    testing::internal::CaptureStderr();
    handler ("Cannot connect to server socket");
    return testing::internal::GetCapturedStderr();
}
} // namespace

TEST (QuietJackLibrary, SilencesTheLibraryWhileItLivesAndLetsItSpeakAfterwards)
{
    for (const bool exportsItsHandlers : { true, false })
    {
        SCOPED_TRACE (exportsItsHandlers ? "handlers exported" : "handlers kept to itself");
        errorHandler = infoHandler = itsOwnHandler;
        // The text is global and would otherwise carry over from the first round to the second.
        heardByItsOwn.clear();

        {
            const QuietJackLibrary quiet (jackLibrary (exportsItsHandlers));

            for (auto* handler : { errorHandler, infoHandler })
                EXPECT_EQ (printedBy (handler), "");

            EXPECT_EQ (heardByItsOwn, "");
        }

        for (auto* handler : { errorHandler, infoHandler })
        {
            // A handler that could be read is put back itself. One that could not is replaced by a
            // handler that prints the message and a line break.
            if (exportsItsHandlers)
                EXPECT_EQ (handler, itsOwnHandler);
            else
                EXPECT_EQ (printedBy (handler), "Cannot connect to server socket\n");
        }
    }
}
