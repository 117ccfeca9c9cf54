#pragma once

/** The requests that components send each other through JUCE's action broadcasters. */
namespace Action
{
// To the main window
constexpr auto showPresetBrowser = "show preset browser";
constexpr auto hidePresetBrowser = "hide preset browser";
constexpr auto showSaveAsDialog = "show saveas dialog";
constexpr auto showSampleToFactoryDialog = "show save sample to factory";
constexpr auto showWelcomePanel = "show welcome panel";
constexpr auto hidePanel = "hide panel";
constexpr auto hideAllPanels = "hide all panels";

// From the waveform view to the sample editor
constexpr auto loadSampleIndex = "load sample index";

// From a draggable number to the display around it
constexpr auto draggableAreaEntered = "draggable area mouse enter";
constexpr auto draggableAreaPressed = "draggable area mouse down";
constexpr auto draggableAreaExited = "draggable area mouse exit";
} // namespace Action
