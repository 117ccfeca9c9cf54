/*
 * Paints the slider's value as a pie segment around the control's centre, which narrows as the
 * value rises and gives way to a single line near the top of the range. Dragging and the pointer's
 * shape come from VerticalDragSlider. Hovering changes the colours and, while the fan is shown,
 * turns the label into a percentage.
 */
#include "ui/frame/controls/StereoWidthParamControl.h"

#include "ui/frame/style/Fonts.h"

namespace
{
constexpr float offAbove = 0.98f;
} // namespace

OMB_StereoWidthParamControl::OMB_StereoWidthParamControl (OMB_EditorInterface& editor)
    : VerticalDragSlider (editor, ParameterId::limiter1Width, HelpTip::stereoWidth)
{
}

void OMB_StereoWidthParamControl::paint (juce::Graphics& g)
{
    const auto closure = (float) getValue();
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto isHovered = isMouseOverOrDragging();
    juce::String text = "width";

    // Past this point the fan would reach less than 2 degrees to each side, so an upright line
    // stands in for it.
    if (closure > offAbove)
    {
        g.setColour (isHovered ? Palette::inactiveHovered : Palette::inactive);
        g.drawLine ({ centre, centre.withY (0.0f) });
        text = "off";
    }
    else
    {
        g.setGradientFill (juce::ColourGradient::vertical (isHovered ? Palette::accent : juce::Colours::white, 0.0f,
                                                           isHovered ? Palette::meterFloor : Palette::text, centre.y));
        drawFan (g, closure);

        if (isHovered)
        {
            g.setColour (Palette::accent);
            // The percentage runs against the parameter: a closure of 0.25 reads 75%. The cast
            // drops any fraction.
            text = juce::String ((int) ((1.0f - closure) * 100.0f)) + "%";
        }
    }

    g.setFont (Fonts::getCircularFont12());
    g.drawText (text, 0, getHeight() / 2, getWidth(), 20, juce::Justification::centred, true);
}

void OMB_StereoWidthParamControl::drawFan (juce::Graphics& g, float closure) const
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto radius = std::min (centre.x, centre.y);
    // JUCE measures pie angles from the top, so a closure of 0 opens 90 degrees to each side, a
    // half disc, and 0.5 opens 45. The fill uses the gradient that paint() has already set.
    const auto halfAngle = (1.0f - closure) * juce::MathConstants<float>::halfPi;

    juce::Path fan;
    fan.addPieSegment (juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre), -halfAngle, halfAngle, 0.0f);
    g.fillPath (fan);
    g.drawLine (0.0f, centre.y, (float) getWidth(), centre.y);
}
