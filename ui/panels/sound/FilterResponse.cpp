/*
 * Computes one curve height per pixel column from a FilterResponseModel and paints it as a fading
 * fill, an outline and a handle. The curve is recalculated in update, when a bound parameter or
 * the size changes, and paint only reads the stored result. Drags write to the cutoff and the
 * resonance, whose callbacks lead back to update, so the picture follows the parameters and not
 * the mouse itself.
 */
#include "ui/panels/sound/FilterResponse.h"

#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"
#include "ui/panels/sound/FilterResponseModel.h"

namespace
{
constexpr double lowestFrequency = 5.0;
constexpr double numOctaves = 11.0;
constexpr double decibelRange = 30.0; // Above and below the middle.

constexpr float lowestCutoff = 0.036f; // Keeps the handle inside the plot.
constexpr float resonanceTravel = 0.8f;
// In square pixels, so the handle reacts within about 6.7 pixels.
constexpr int handleReachSquared = 45;

/** The line through the points that are off the floor. A low-pass ends where it first reaches the floor. */
juce::Path makeOutline (const std::vector<float>& curveY, float floor, bool isLowPass)
{
    juce::Path path;
    auto hasStarted = false;

    // For the other types the loop runs on past points on the floor, so that a high-pass can begin
    // in the middle of the plot.
    for (size_t x = 0; x < curveY.size() && (curveY[x] < floor || ! isLowPass); ++x)
    {
        if (curveY[x] >= floor)
            continue;

        if (std::exchange (hasStarted, true))
            path.lineTo ((float) x, curveY[x]);
        else
            path.startNewSubPath ((float) x, curveY[x]);
    }

    return path;
}
} // namespace

OMB_FilterResponse::OMB_FilterResponse (OMB_EditorInterface& editor)
    : helpTip (editor, *this, HelpTip::filterPad),
      cutoff (editor, ParameterId::filterCutoff, [this] (auto) { update(); }),
      resonance (editor, ParameterId::filterResonance, [this] (auto) { update(); }),
      type (editor, ParameterId::filterType, [this] (auto) { update(); })
{
}

void OMB_FilterResponse::update()
{
    // The number is not checked here, since the model accepts one outside its enumerators and
    // answers with a flat gain of 1.
    const auto filterType = static_cast<FilterResponseModel::Type> ((int) type.getRealValue());
    const FilterResponseModel model (filterType, cutoff.getValue(), resonance.getValue());
    isLowPass = model.isLowPass();
    hasOutline = model.isKnownType(); // An unknown type is shown as a bare fill.

    // A little past the right edge, so that the line runs out of the plot and does not end in it.
    curveY.resize (getWidth() > 0 ? (size_t) getWidth() + 2 : 0);

    for (size_t x = 0; x < curveY.size(); ++x)
    {
        // The axis spans 11 octaves from 5 Hz: in a plot 198 pixels wide, column 99 stands for 5 *
        // 2^5.5, about 226 Hz, and column 198 for 10240 Hz. A width of zero leaves the curve
        // empty, so the division is not reached.
        const auto hertz = lowestFrequency * std::exp2 (numOctaves * (double) x / getWidth());
        // The second argument is the floor for tiny gains, so the bottom edge means -30 dB or
        // less. At a height of 54, 0 dB falls on y 27, and anything above 30 dB is held at the
        // top.
        const auto decibels = juce::Decibels::gainToDecibels (model.getMagnitude (hertz), -decibelRange);
        curveY[x] = (float) juce::jmap (std::min (decibels, decibelRange), -decibelRange, decibelRange,
                                        (double) getHeight(), 0.0);
    }

    repaint();
}

juce::Point<float> OMB_FilterResponse::getHandlePoint (float cutoffValue) const
{
    // The resonance uses 0.8 of the height: at 54 pixels, 0 puts the point on the bottom edge and
    // 1 puts it at y 10.8.
    return getLocalBounds().toFloat().getRelativePoint (cutoffValue, 1.0f - resonanceTravel * resonance.getValue());
}

void OMB_FilterResponse::paint (juce::Graphics& g)
{
    const auto floor = (float) getHeight();
    g.fillAll (Palette::background);

    g.setGradientFill (juce::ColourGradient::vertical (Palette::accent.withAlpha ((juce::uint8) 0x1a), 0.0f,
                                                       Palette::accent.withAlpha (0.0f), floor));

    for (size_t x = 0; x < curveY.size(); ++x)
        g.fillRect ((float) x - 1.0f, curveY[x], 2.0f, floor - curveY[x]);

    if (hasOutline)
    {
        g.setColour (Palette::accent);
        g.strokePath (makeOutline (curveY, floor, isLowPass),
                      { 1.0f, juce::PathStrokeType::curved,
                        isLowPass ? juce::PathStrokeType::butt : juce::PathStrokeType::square });
    }

    drawHandle (g);
}

void OMB_FilterResponse::drawHandle (juce::Graphics& g) const
{
    const auto point = getHandlePoint (std::max (cutoff.getValue(), lowestCutoff));
    const juce::Rectangle disc (point.x - 8.0f, point.y - 8.0f, 10.0f, 10.0f);

    g.setColour (Palette::accent);
    g.fillEllipse (disc);

    // The inner disc turns the handle into a ring. Under the mouse it is left out, and the handle
    // is solid.
    if (! isOverHandle)
    {
        g.setColour (Palette::background);
        g.fillEllipse (disc.reduced (1.0f));
    }
}

void OMB_FilterResponse::mouseMove (const juce::MouseEvent& event)
{
    const auto isOver =
        event.getPosition().getDistanceSquaredFrom (getHandlePoint (cutoff.getValue()).toInt()) < handleReachSquared;

    setMouseCursor (isOver ? juce::MouseCursor::UpDownLeftRightResizeCursor : juce::MouseCursor::NormalCursor);

    // Mouse moves arrive often, so only a change of the hover state repaints.
    if (std::exchange (isOverHandle, isOver) != isOver)
        repaint();
}

// Opens a gesture on both parameters, which mouseUp closes, so that the changes of one drag belong
// together. A drag may start anywhere in the plot, not just on the handle, and a click without
// movement sets no value.
void OMB_FilterResponse::mouseDown (const juce::MouseEvent&)
{
    resonance.beginGesture();
    cutoff.beginGesture();
}

void OMB_FilterResponse::mouseDrag (const juce::MouseEvent& event)
{
    // JUCE goes on sending drag events when the mouse has left the component, so both positions
    // are clamped. The cutoff stops at 0.036 and not at 0.
    resonance.setValue (std::clamp (1.0f - event.position.y / (float) getHeight(), 0.0f, 1.0f));
    cutoff.setValue (std::clamp (event.position.x / (float) getWidth(), lowestCutoff, 1.0f));
}

void OMB_FilterResponse::mouseUp (const juce::MouseEvent&)
{
    resonance.endGesture();
    cutoff.endGesture();
}

OMB_FilterResponseContainer::OMB_FilterResponseContainer (OMB_EditorInterface& editor) : response (editor)
{
    setSize (200, 80);
    // Leaves one pixel free at the left, the right and the bottom for the outline. The change of
    // size also runs resized, which computes the first curve.
    response.setBounds (1, 25, 198, 54);
    addAndMakeVisible (response);
}

void OMB_FilterResponseContainer::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);

    g.setColour (Palette::text);
    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText ("filter", 10, 10, 40, 10, juce::Justification::topLeft, 1);

    g.setColour (Palette::outline);
    g.drawRect (getLocalBounds());
}
