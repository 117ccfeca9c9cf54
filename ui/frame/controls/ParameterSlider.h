#pragma once

#include "ui/frame/controls/BoundSlider.h"
#include "ui/frame/style/Palette.h"

/** A bar with a handle. Drags are relative, and the length of the bar covers the whole range. */
class OMB_ParameterSlider : public BoundSlider
{
public:
    OMB_ParameterSlider (OMB_EditorInterface&, ParameterId, Bubble, HelpTip = HelpTip::none);

    void setValueColour (juce::Colour);

    /** Fills a horizontal bar from its middle, for a value that goes both ways. */
    void setCentred();

protected:
    juce::Colour getValueColour() const noexcept { return valueColour; }

private:
    void resized() override;
    void paint (juce::Graphics&) override;
    Bar getCentredBar() const;

    juce::Colour valueColour = Palette::accent;
    bool isCentred = false;
};

/** A value that is dragged up and down and has no bar to show. The pointer changes its shape for the drag. */
class VerticalDragSlider : public OMB_ParameterSlider
{
protected:
    VerticalDragSlider (OMB_EditorInterface&, ParameterId, HelpTip);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
};
