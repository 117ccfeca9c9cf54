#pragma once

#include <functional>

class Instrument;
class OMB_AudioFileRender;

/** Lets the held note go on a thread of its own, with every write slowed by 50 ms, so that the take is still being
    completed when the recorder lets it go; the action then runs on the message thread at once, as a click would.
    Whether the recorder let the take go and the sound fell silent. Where writes cannot be slowed, nothing happens. */
[[nodiscard]] bool actAsATakeIsCompleted (Instrument&, const OMB_AudioFileRender&, int note,
                                          const std::function<void()>& action);
