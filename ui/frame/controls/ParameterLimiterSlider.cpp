/*
 * Meters the output and edits its level and the limiter's threshold on one vertical strip. Polling
 * copies the engine's readings into members and repaints, so painting needs only these and the
 * bindings' current values. A geometry object, made afresh from the present size, converts between
 * decibels and y for drawing, hit tests and drags alike. A press chooses the part and opens its
 * gesture, drags set the value, and the release closes the gesture.
 */
#include "ui/frame/controls/ParameterLimiterSlider.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ValueText.h"
#include "core/settings/ModelManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/HelpTip.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int refreshMilliseconds = 25;
// A threshold above this is shown as off: 2.0 still counts as on, 2.2 does not.
constexpr float offAboveDecibels = 2.1f;
constexpr float peakDarkening = 0.6f;

// Left edges for the left and right channels. The meters cover 10 to 20 and 25 to 35, with the
// narrow reduction columns outside them at 4 to 8 and 37 to 41.
constexpr std::array meterColumns { 10, 25 }, reductionColumns { 4, 37 };
constexpr int meterWidth = 10, reductionWidth = 4;

const juce::Colour zeroLineColour { 0xff232a2e };

// Takes the two ends in either order: 80 and 30 give a top of 30 and a height of 50.
void fillColumn (juce::Graphics& g, int x, int width, int oneEnd, int otherEnd)
{
    g.fillRect (x, std::min (oneEnd, otherEnd), width, std::abs (otherEnd - oneEnd));
}
} // namespace

OMB_ParameterLimiterSlider::OMB_ParameterLimiterSlider (OMB_EditorInterface& editorToUse)
    : PollingView (refreshMilliseconds), editor (editorToUse),
      bubble (editor, *this, createParameterInfo (ParameterId::outputLevel).unit),
      peakMetering (editor.getModelManager().isOn (Setting::peakMetering)),
      level (editor, ParameterId::outputLevel, [this] (const auto& change) { levelChanged (change.real); }),
      threshold (editor, ParameterId::limiter1Threshold, [this] (const auto&) { repaint(); })
{
    // Fills the readings without waiting for the first poll. The class is named because virtual
    // dispatch in a constructor goes no further than this class.
    OMB_ParameterLimiterSlider::poll();
}

LimiterStripGeometry OMB_ParameterLimiterSlider::getGeometry() const
{
    // The output level's range is the scale for the whole strip, so the threshold and the meters
    // are placed by it too.
    return { level.getParameter().range, getWidth(), getHeight() };
}

LimiterStripGeometry::Part OMB_ParameterLimiterSlider::partAt (const juce::MouseEvent& event) const
{
    return getGeometry().partAt (event.getPosition(), level.getRealValue(), threshold.getRealValue());
}

// Null means that no parameter is held, which callers must test for.
ParameterBinding* OMB_ParameterLimiterSlider::getDraggedParameter()
{
    return draggedPart == Part::level ? &level : draggedPart == Part::threshold ? &threshold : nullptr;
}

bool OMB_ParameterLimiterSlider::isLimiterOff() const
{
    return threshold.getRealValue() > offAboveDecibels;
}

void OMB_ParameterLimiterSlider::poll()
{
    auto& engine = editor.getLevelManager();

    // The engine gives these as gains: 1 becomes 0 dB, 0.5 about -6 dB, and 0 becomes -100 dB, the
    // default floor in JUCE.
    const auto output = [&] (DisplayId id)
    { return juce::Decibels::gainToDecibels (engine.getModuleDisplayValue (OMB_ModuleId::output, id)); };

    meterLevels = { output (DisplayId::rmsLeft), output (DisplayId::rmsRight) };
    meterPeaks = { output (DisplayId::peakLeft), output (DisplayId::peakRight) };
    // The reductions are stored unconverted, and drawReduction places them on the decibel scale as
    // they are.
    reductions = { engine.getModuleDisplayValue (OMB_ModuleId::limiter1, DisplayId::limiterReductionLeft),
                   engine.getModuleDisplayValue (OMB_ModuleId::limiter1, DisplayId::limiterReductionRight) };
    repaint();
}

void OMB_ParameterLimiterSlider::levelChanged (float decibels)
{
    bubble.setValueTextShifted (formatDecibels (decibels));
    repaint();
}

void OMB_ParameterLimiterSlider::setHoveredPart (Part part)
{
    // Mouse moves arrive in streams, so the tip and the repaint are left for a real change of
    // part.
    if (std::exchange (hoveredPart, part) == part)
        return;

    if (part == Part::none)
        editor.hideHelpTip();
    else
        editor.showHelpTip (part == Part::threshold ? HelpTip::maximiser : HelpTip::masterLevel);

    repaint();
}

void OMB_ParameterLimiterSlider::showMenu()
{
    constexpr int peakMeteringItem = 1;

    juce::PopupMenu menu;
    menu.addItem (peakMeteringItem, peakMetering ? "Peak Metering: ON" : "Peak Metering: OFF");
    // The call returns at once and the choice comes later, when the strip may be gone and the safe
    // pointer null. A menu closed without a choice reports item 0.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this).withMousePosition(),
                        [strip = SafePointer (this)] (int item)
                        {
                            if (strip != nullptr && item == peakMeteringItem)
                                strip.getComponent()->togglePeakMetering();
                        });
}

void OMB_ParameterLimiterSlider::togglePeakMetering()
{
    peakMetering = ! peakMetering;
    editor.getModelManager().setAndSave (Setting::peakMetering, peakMetering);
}

void OMB_ParameterLimiterSlider::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isPopupMenu())
    {
        showMenu();
        return;
    }

    draggedPart = partAt (event);

    if (auto* parameter = getDraggedParameter())
        parameter->beginGesture();

    // A press that holds no handle shows the level's bubble too. The refresh runs levelChanged,
    // which gives the bubble its text before any drag has changed the value.
    if (draggedPart != Part::threshold)
    {
        bubble.show ("level");
        level.refresh();
    }
}

void OMB_ParameterLimiterSlider::mouseDrag (const juce::MouseEvent& event)
{
    // Positions above the strip are ignored, not clamped: at a y of -5 the parameter keeps the
    // last value it was given.
    if (auto* parameter = getDraggedParameter(); parameter != nullptr && event.position.y >= 0.0f)
        parameter->setValue (getGeometry().valueAt (draggedPart, event.position.y));
}

void OMB_ParameterLimiterSlider::mouseUp (const juce::MouseEvent&)
{
    // The gesture has to end before the part is cleared, as the part decides which binding is
    // returned. After a press for the menu there is none to end.
    if (auto* parameter = getDraggedParameter())
        parameter->endGesture();

    draggedPart = Part::none;
    bubble.dismiss();
}

void OMB_ParameterLimiterSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    // Both parameters are reset wherever the click falls. The release has already ended the drag's
    // gesture, so each reset is a gesture of its own.
    level.resetToDefault();
    threshold.resetToDefault();
}

void OMB_ParameterLimiterSlider::paint (juce::Graphics& g)
{
    g.setColour (Palette::trackHovered);

    for (const auto x : meterColumns)
        fillColumn (g, x, meterWidth, LimiterStripGeometry::margin, getHeight());

    // The peaks go underneath, so their darker colour stays visible only where they rise above the
    // level.
    if (peakMetering)
        drawMeters (g, meterPeaks, peakDarkening);

    drawMeters (g, meterLevels, 0.0f);

    g.setColour (zeroLineColour);
    // Two pixels around 0 dB, painted after the meters so that they do not cover the line.
    g.fillRect (meterColumns.front(), getGeometry().yOf (0.0f) - 1, getWidth() - meterColumns.front(), 2);

    if (! isLimiterOff())
        drawReduction (g);

    drawThresholdHandle (g);
    drawLevelHandle (g);
}

void OMB_ParameterLimiterSlider::drawMeters (juce::Graphics& g, const StereoDecibels& levels, float darkening) const
{
    const auto geometry = getGeometry();
    const auto zeroY = geometry.yOf (0.0f);
    // The gradient is fixed to the scale and not to the reading, so a given height has the same
    // colour at every level.
    const auto gradient = juce::ColourGradient::vertical (Palette::accent.darker (darkening), (float) zeroY,
                                                          Palette::meterFloor.darker (darkening),
                                                          (float) geometry.yOf (geometry.range.start));

    for (std::size_t channel = 0; channel < levels.size(); ++channel)
    {
        const auto y = geometry.yOf (levels[channel]);

        g.setGradientFill (gradient);
        fillColumn (g, meterColumns[channel], meterWidth, y, getHeight());

        // For a reading of +2 dB the gradient has filled the column up to that height, and the
        // stretch above the zero line is then painted over in the overload colour.
        if (levels[channel] > 0.0f)
        {
            g.setColour (Palette::overload.darker (darkening));
            fillColumn (g, meterColumns[channel], meterWidth, y, zeroY);
        }
    }
}

void OMB_ParameterLimiterSlider::drawReduction (juce::Graphics& g) const
{
    const auto geometry = getGeometry();
    g.setColour (Palette::track);

    for (std::size_t channel = 0; channel < reductions.size(); ++channel)
        fillColumn (g, reductionColumns[channel], reductionWidth, geometry.yOf (0.0f),
                    geometry.yOf (reductions[channel]));
}

void OMB_ParameterLimiterSlider::drawThresholdHandle (juce::Graphics& g) const
{
    constexpr auto left = LimiterStripGeometry::thresholdLeft;

    const auto y = getGeometry().yOf (threshold.getRealValue());
    const auto isHovered = hoveredPart == Part::threshold;

    if (isLimiterOff())
        g.setColour (isHovered ? Palette::inactiveHovered : Palette::inactive);
    else
        g.setColour (isHovered ? Palette::accent : juce::Colours::white);

    // The tip marks the threshold's y at the left, and the base stands 10 pixels to its right.
    const auto tip = juce::Point (left, y).toFloat();
    juce::Path triangle;
    triangle.addTriangle (tip, tip.translated (10.0f, -5.0f), tip.translated (10.0f, 5.0f));
    g.fillPath (triangle);

    // The number appears only while the handle is hovered, but "off" stays in view.
    if (isLimiterOff() || isHovered)
    {
        g.setFont (Fonts::getCircularFont12());
        g.drawText (isLimiterOff() ? "off" : juce::String (threshold.getRealValue(), 1), left, y - 10,
                    getWidth() - left, 20, juce::Justification::centred);
    }
}

void OMB_ParameterLimiterSlider::drawLevelHandle (juce::Graphics& g) const
{
    g.setColour (hoveredPart == Part::level ? Palette::accent : Palette::caption);
    // From 10 to 35, the bar spans both meters and the gap between them.
    g.fillRect (meterColumns.front(), getGeometry().yOf (level.getRealValue()) - 3, 25, 5);
}
