#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Opens call-out boxes whose content never outlives this object. Message thread only.

    JUCE deletes a box some time after its parent has gone, when the editor and the parameters that the content refers
    to may no longer exist.
*/
class CallOut
{
public:
    CallOut();
    ~CallOut();

    /** Fades a box in, in place of any earlier one. A click outside closes it and goes no further. */
    void open (std::unique_ptr<juce::Component> content, juce::Rectangle<int> targetArea, juce::Component& parent);

    void close();

private:
    struct Holder;

    juce::Component::SafePointer<Holder> holder;

    JUCE_DECLARE_NON_COPYABLE (CallOut)
};
