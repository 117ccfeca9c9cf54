#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_EditorInterface;

/** The bubble that shows a control's value while the control is pressed. It floats in the main window, to the left
    of the control unless it is allowed another placement.
*/
class OMB_PopupDisplayComponent : public juce::BubbleComponent
{
public:
    OMB_PopupDisplayComponent (OMB_EditorInterface&, juce::Component& owner, const juce::String& unit);

    /** The bubble finds its place with the next value text. */
    void show (const juce::String& caption);
    void dismiss();

    /** These do nothing while the bubble is not shown. The second keeps it further to the left. */
    void setValueText (const juce::String& text) { pointAtOwner (text, 0); }
    void setValueTextShifted (const juce::String& text) { pointAtOwner (text, -16); }

    const juce::String& getCaption() const noexcept { return caption; }
    const juce::String& getValueText() const noexcept { return valueText; }

private:
    void pointAtOwner (const juce::String& text, int shift);
    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;

    OMB_EditorInterface& editor;
    juce::Component& owner;
    const juce::String unit;
    juce::String caption, valueText;
};
