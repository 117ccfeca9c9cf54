#pragma once

#include "tests/support/Instrument.h"
#include "ui/frame/window/Editor.h"

/** An editor as a host opens it, drawn in software and in no window. A Mouse puts it on show. */
std::unique_ptr<VeldoAudioProcessorEditor> openEditor (VeldoAudioProcessor&);

/** A real processor with its editor open. Prepare the library first. */
struct OpenEditor
{
    /** As a host may at any moment. */
    void close() { editor.reset(); }

    /** The main window, whose coordinates are those of the unscaled grid. */
    juce::Component& window();

    /** Hands the main window an Action, as its children do. */
    void request (const juce::String& action);

    /** What the help label says; empty while it is hidden. */
    juce::String getShownHelp();

    Instrument instrument;
    std::unique_ptr<VeldoAudioProcessorEditor> editor = openEditor (instrument.processor);
};

/** Every component of a type below a parent, visible or not, depth first. */
template <typename Type>
std::vector<Type*> findChildren (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findChildren<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** The first of them, or the first with that name. Throws when there is none, which fails the test. */
template <typename Type = juce::Component>
Type& findChild (juce::Component& parent, const juce::String& name = {})
{
    for (auto* child : findChildren<Type> (parent))
        if (name.isEmpty() || child->getName() == name)
            return *child;

    throw std::runtime_error (("No " + juce::String (typeid (Type).name()) + " named \"" + name + "\"").toStdString());
}

/** Picks an item of the open pop-up menu, and delivers the result. Throws when there is no such item. */
void chooseMenuItem (const juce::String& text);
