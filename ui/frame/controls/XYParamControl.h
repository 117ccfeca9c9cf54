#pragma once

#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/HelpTipClient.h"
#include "ui/frame/style/Icons.h"

/** A pad with a named thumb, whose height sets a level in dB and whose place across may set a second parameter. */
class OMB_XYParamControl : public juce::Component, public HelpTipClient
{
public:
    OMB_XYParamControl (OMB_EditorInterface&, const juce::String& name, ParameterId vertical, HelpTip);
    OMB_XYParamControl (OMB_EditorInterface&, const juce::String& name, ParameterId vertical, ParameterId horizontal,
                        HelpTip);

    juce::Rectangle<int> getThumbBounds() const;

private:
    /** Where the centre of the thumb can go. */
    juce::Rectangle<float> getTravel() const;

    void setHovering (bool);
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { setHovering (false); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void drawThumb (juce::Graphics&, juce::Rectangle<int> thumb) const;

    const int thumbWidth;
    const TintedIconSet verticalArrows, horizontalArrows;
    bool isHovering = false;
    ParameterBinding vertical;
    std::optional<ParameterBinding> horizontal;
};
