#pragma once

#include "core/parameters/ParameterManager.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"

#include <gtest/gtest.h>

/** For tests that make a control of their own and work it with the mouse, in a real editor. */
class ControlTest : public testing::Test
{
protected:
    OMB_Parameter& parameter (ParameterId id) { return editor.getParameterManager().getParameter (id); }

    /** Puts a control in the middle of the main window, above the panels. */
    void show (juce::Component& control)
    {
        control.setTopLeftPosition (300, 300);
        open.window().addAndMakeVisible (control);
    }

    static juce::Colour colourAt (juce::Component& control, int x, int y)
    {
        return control.createComponentSnapshot (control.getLocalBounds()).getPixelAt (x, y);
    }

    OpenEditor open;
    OMB_EditorInterface& editor = *open.editor;
    Mouse mouse { open.window() };
};
