#pragma once

/** X11 repeats a held key as a release followed by a press, which would end a computer key's note and start it
    again many times a second. Asks the display to repeat a held key as presses alone. Call it on the message thread
    once the desktop exists; elsewhere it does nothing. */
void repeatHeldKeysAsPressesOnly();
