#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An invisible area from which a file is dragged out of the window. Message thread only. */
class VDDraggableWaveFile : public juce::Component
{
public:
    VDDraggableWaveFile();

    /** Keeps the previous file when the path names none. */
    void setFile (const juce::String& path);
    const juce::File& getFile() const noexcept { return file; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::File file;
    bool dragStarted = false;
};
