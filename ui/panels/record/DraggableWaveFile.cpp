#include "ui/panels/record/DraggableWaveFile.h"

VDDraggableWaveFile::VDDraggableWaveFile()
{
    // What lies behind the area shows the hover.
    setRepaintsOnMouseActivity (true);
}

void VDDraggableWaveFile::setFile (const juce::String& path)
{
    if (juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile())
        file = path;
}

// Reset here, as the release that ends a drag may go to the window that takes the file.
void VDDraggableWaveFile::mouseDown (const juce::MouseEvent&)
{
    dragStarted = false;
}

void VDDraggableWaveFile::mouseDrag (const juce::MouseEvent&)
{
    if (std::exchange (dragStarted, true))
        return;

    setMouseCursor (juce::MouseCursor::CopyingCursor);

    if (file.existsAsFile())
        juce::DragAndDropContainer::performExternalDragDropOfFiles ({ file.getFullPathName() }, false, this);
}

void VDDraggableWaveFile::mouseUp (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}
