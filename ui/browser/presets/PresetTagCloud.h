#pragma once

#include "ui/browser/presets/NewBankOverlay.h"
#include "ui/browser/presets/TagButton.h"

class OMB_EditorInterface;

/** Where tags of the given widths lie when they flow from left to right, row after row. */
struct TagFlow
{
    static constexpr int width = 300, minimumHeight = 120;

    explicit TagFlow (const std::vector<int>& tagWidths);

    std::vector<juce::Point<int>> positions;
    int height = minimumHeight;
};

/** The banks and the favourites, as switches of the preset manager's filter. Message thread only.

    It grows downwards to hold them all, and never shrinks.
*/
class OMB_PresetTagCloud : public juce::Component
{
public:
    explicit OMB_PresetTagCloud (OMB_EditorInterface&);

    /** Reads the banks again. */
    void rebuildTagButtons();

    void openNewBankOverlay() { newBankOverlay.open(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addTagButton (const juce::String& tag, const juce::File& folder);
    void layoutTagButtons();
    void syncTagStates();

    void tagToggled (const OMB_TagButton&);
    void showTagMenu (const OMB_TagButton&);
    bool createBank (const juce::String& name);

    OMB_EditorInterface& editor;
    std::vector<std::unique_ptr<OMB_TagButton>> tagButtons;
    OMB_NewBankOverlay newBankOverlay { [this] (const juce::String& name) { return createBank (name); } };

    JUCE_DECLARE_NON_COPYABLE (OMB_PresetTagCloud)
};
