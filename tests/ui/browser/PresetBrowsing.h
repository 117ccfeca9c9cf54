#pragma once

#include "library/presets/PresetManager.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/browser/presets/PresetBrowserDialog.h"

/** An open editor, and the steps that a user takes in its preset browser and its save-as dialog. */
struct PresetBrowsing : OpenEditor
{
    OMB_PresetManager& presets() { return instrument.processor.getPresetManager(); }

    /** Clicks the first button of that name that is on show, and delivers what it sends. */
    void click (const juce::String& buttonName);

    /** The same for a button that opens something. Waits until that has faded in. */
    void open (const juce::String& buttonName);

    void saveAs (const juce::String& name);

    /** Why the open dialog has refused a name; empty when it shows no reason. */
    juce::String getRefusal();

    /** What the open dialog asks before it replaces a file; empty when it asks nothing. */
    juce::String getQuestion();

    /** As the desktop hands on a key: to the component with the keyboard focus, and on up until one takes it. */
    void pressKey (int keyCode);

    OMB_PresetListBox& list() { return findChild<OMB_PresetListBox> (window()); }
    OMB_PresetListBoxComponent& row (int index);
    juce::StringArray getListedNames();

    /** Types into the name that "Rename..." has opened, and confirms. */
    void finishRenaming (const juce::String& name);

    /** Plays on until the chosen preset is in place and the browser has heard of it. */
    void finishLoading();

    Mouse mouse { *editor };
};

/** Closes the open alert and gives its title and text; empty when there is none. */
juce::String dismissAlert();
