/*
 * Shows an envelope that is edited by its handles. The normalised values in the shape are the
 * shared state: the bindings write them when a parameter changes, a drag writes them directly, and
 * drawing and hit tests read them. A drag passes its value on to the parameter asynchronously, so
 * several mouse moves can end as one change. Independently of this, polling moves the dot to the
 * stage and level that the engine reports.
 */
#include "ui/frame/controls/ParameterADSR.h"

#include "core/engine/LevelManagerInterface.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
// Roughly 60 polls a second.
constexpr int refreshMilliseconds = 16;
constexpr int dotRadius = 3;
} // namespace

OMB_ParameterADSR::OMB_ParameterADSR (OMB_EditorInterface& editorToUse, juce::Colour curveColour, ParameterId attack,
                                      ParameterId decay, ParameterId sustain, ParameterId release,
                                      OMB_ModuleId envelope)
    : PollingView (refreshMilliseconds), editor (editorToUse), moduleId (envelope),
      colour (curveColour), bindings { bind (Handle::attack, attack), bind (Handle::decay, decay),
                                       bind (Handle::sustain, sustain), bind (Handle::release, release) }
{
    addChildComponent (feedback);

    // Loads the parameters' present values into the shape, which is declared before the bindings
    // because their callbacks write to it.
    for (auto& binding : bindings)
        binding.refresh();
}

ParameterBinding OMB_ParameterADSR::bind (Handle handle, ParameterId id)
{
    // The braces build the binding in its final place. It cannot be copied, and it registers its
    // own address as the listener.
    return { editor, id,
             [this, handle] (const auto& change)
             {
                 shape.values[handle] = change.normalised;
                 repaint();
             } };
}

void OMB_ParameterADSR::setCurveOpacity (float opacity)
{
    curveOpacity = std::clamp (opacity, 0.0f, 1.0f);
    repaint();
}

void OMB_ParameterADSR::setActive (bool shouldBeActive)
{
    isActive = shouldBeActive;
    repaint();
}

void OMB_ParameterADSR::poll()
{
    auto& engine = editor.getLevelManager();
    const auto stage = (Envelope::Stage) (int) engine.getModuleDisplayValue (moduleId, DisplayId::envelopeStage);
    const auto level = engine.getModuleDisplayValue (moduleId, DisplayId::envelopeValue);

    // A level of 0, or one outside the range, gives the dot empty bounds; exactly 1 is still
    // shown.
    if (level > 0.0f && level <= 1.0f)
    {
        const auto centre = shape.locate (stage, level).toInt();
        // The rectangle starts with no size and grows by 3 on each side, so the dot gets 6 by 6
        // pixels around the centre.
        feedback.place (juce::Rectangle (centre, centre).expanded (dotRadius));
    }
    else
    {
        feedback.place ({});
    }
}

void OMB_ParameterADSR::resized()
{
    // With this margin a handle whose centre lies on the edge of the plot is still drawn whole.
    shape.plot = getLocalBounds().toFloat().reduced (EnvelopeShape::handleRadius);
}

void OMB_ParameterADSR::paint (juce::Graphics& g)
{
    const auto curve = shape.createCurve();

    g.setColour (colour.withAlpha (curveOpacity));
    g.strokePath (curve, { 2.0f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded });

    if (! isActive)
        return;

    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha ((juce::uint8) 0xb2), colour.withAlpha (0.0f),
                                                       getLocalBounds()));
    g.fillPath (curve);

    for (const auto handle : EnvelopeShape::handles)
    {
        const auto centre = shape.getCentre (handle);
        const auto disc = juce::Rectangle (centre, centre).expanded (EnvelopeShape::handleRadius);

        g.setColour (Palette::background);
        g.fillEllipse (disc);
        g.setColour (colour);
        g.drawEllipse (disc.reduced (1.0f), 2.0f);
    }
}

void OMB_ParameterADSR::mouseMove (const juce::MouseEvent& event)
{
    using Cursor = juce::MouseCursor;

    for (const auto handle : EnvelopeShape::handles)
    {
        if (shape.isNear (handle, event.position))
        {
            setMouseCursor (handle == Handle::sustain ? Cursor::UpDownResizeCursor : Cursor::LeftRightResizeCursor);
            return;
        }
    }

    setMouseCursor (Cursor::NormalCursor);
}

void OMB_ParameterADSR::mouseDown (const juce::MouseEvent& event)
{
    // Of two handles in one place the later is taken, as only that one can be pulled clear of the other.
    for (const auto handle : EnvelopeShape::handles)
        if (shape.isNear (handle, event.position))
            draggedHandle = handle;

    // One gesture spans the whole drag, so the host sees a single edit and not one for each step.
    if (draggedHandle)
        bindings[*draggedHandle].beginGesture();
}

void OMB_ParameterADSR::mouseDrag (const juce::MouseEvent& event)
{
    if (! draggedHandle)
        return;

    // The shape takes the value at once, while the parameter gets it in handleAsyncUpdate.
    // Triggering again while an update is pending adds no second one, so three quick moves may
    // send only the last value.
    shape.values[*draggedHandle] = shape.valueAt (*draggedHandle, event.getPosition().toFloat());
    triggerAsyncUpdate();
}

void OMB_ParameterADSR::handleAsyncUpdate()
{
    if (draggedHandle)
        bindings[*draggedHandle].setValue (shape.values[*draggedHandle]);
}

void OMB_ParameterADSR::mouseUp (const juce::MouseEvent&)
{
    // The last step of a quick drag may still be waiting.
    handleUpdateNowIfNeeded();

    // The handle is cleared only now, because the update flushed above still needs it to know
    // which parameter to set.
    if (const auto handle = std::exchange (draggedHandle, std::nullopt))
        bindings[*handle].endGesture();
}
