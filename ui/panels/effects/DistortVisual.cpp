/*
 * Reads the distortion's output level on a timer and draws it as a ring whose size, thickness,
 * opacity and colour Ring works out from that level and the crunch.
 */
#include "ui/panels/effects/DistortVisual.h"

#include "core/engine/LevelManagerInterface.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int refreshMilliseconds = 16;
constexpr float largestSwell = 6.1f;
} // namespace

// Level 0 still gives a faint ring about 20 pixels wide, and level 1 gives a swell of 3.125 and a
// diameter of about 31.7. The limit is reached near level 1.97, with a diameter of about 64.7 and
// a stroke of about 12.4, which together still fit a square of 100.
OMB_DistortVisual::Ring::Ring (float level, float crunchAmount)
{
    const auto unlimited = (2.0f * level * 2.2f + 0.1f) / 1.44f;
    const auto swell = unlimited > 0.0f ? std::min (unlimited, largestSwell) : 0.0f; // Not a number is 0 too.

    diameter = (float) ((double) swell * 1.2 * swell + 20.0);
    weight = (float) ((double) swell * 0.05 * swell + 1.0);
    opacity = std::clamp (swell * 0.05f * swell + 0.1f, 0.0f, 1.0f);
    // The proportion can exceed 1, and JUCE then returns the second colour unmixed.
    colour = Palette::accent.interpolatedWith (Palette::sampler, swell * 0.3f * crunchAmount);
}

OMB_DistortVisual::OMB_DistortVisual (OMB_EditorInterface& editorToUse)
    : PollingView (refreshMilliseconds), editor (editorToUse)
{
    setInterceptsMouseClicks (false, false);
}

void OMB_DistortVisual::poll()
{
    const auto level =
        editor.getLevelManager().getModuleDisplayValue (OMB_ModuleId::tubeDistortion, DisplayId::distortionLevel);

    // Stores the new level and compares the old one with it in a single step, so a steady level
    // costs no repaint. A change of crunch repaints through its own binding.
    if (std::exchange (outputLevel, level) != level)
        repaint();
}

void OMB_DistortVisual::paint (juce::Graphics& g)
{
    const Ring ring (outputLevel, crunch.getValue());
    const auto circle = getLocalBounds().toFloat().withSizeKeepingCentre (ring.diameter, ring.diameter);

    g.setColour (ring.colour.withAlpha (ring.opacity));
    g.drawEllipse (circle, 4.0f * ring.weight + 1.0f);

    g.setColour (ring.colour.withAlpha (0.1f * ring.opacity + 0.2f));
    g.fillEllipse (circle.reduced (ring.weight / 2.0f));
}
