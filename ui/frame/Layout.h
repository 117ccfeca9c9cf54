#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Adds a visible child with the given bounds. */
inline void addAt (juce::Component& parent, juce::Component& child, juce::Rectangle<int> bounds)
{
    child.setBounds (bounds);
    parent.addAndMakeVisible (child);
}

/** The same for a child that sizes itself. */
inline void addAt (juce::Component& parent, juce::Component& child, int x, int y)
{
    addAt (parent, child, child.getBounds().withPosition (x, y));
}
