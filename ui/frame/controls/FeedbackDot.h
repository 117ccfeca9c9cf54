#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dot that runs along a curve to show how far a note has come. It is a pale shade of the curve's colour. */
class FeedbackDot : public juce::Component
{
public:
    explicit FeedbackDot (juce::Colour curveColour) : colour (curveColour.brighter (0.95f))
    {
        setInterceptsMouseClicks (false, false);
    }

    /** Without bounds, the dot is hidden. */
    void place (std::optional<juce::Rectangle<int>> bounds)
    {
        if (bounds)
            setBounds (*bounds);

        setVisible (bounds.has_value());
    }

private:
    void paint (juce::Graphics& g) override
    {
        g.setColour (colour);
        g.fillEllipse (getLocalBounds().toFloat());
    }

    const juce::Colour colour;
};
