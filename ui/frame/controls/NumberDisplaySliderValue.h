#pragma once

#include "ui/frame/controls/ParameterSlider.h"
#include "ui/frame/style/Icons.h"

struct ValueText;

/** A parameter's value as a number that is dragged up and down. It reports the mouse in action messages. */
class OMB_NumberDisplaySliderValue : public VerticalDragSlider, public juce::ActionBroadcaster
{
public:
    enum class Style
    {
        compact = 0,
        bare = 1, ///< Compact, without the unit.
        large = 2,
        medium = 3,
        boxed = 4 ///< Compact, against the right side.
    };

    OMB_NumberDisplaySliderValue (OMB_EditorInterface&, ParameterId, juce::Colour, Style, HelpTip = HelpTip::none);

    /** The pair of arrows that the displays draw beside such a number. */
    static TintedIconSet makeArrows();

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    void drawCompact (juce::Graphics&, const ValueText&) const;
    void drawMedium (juce::Graphics&, const ValueText&) const;
    void drawLarge (juce::Graphics&, const ValueText&) const;

    const Style style;
};
