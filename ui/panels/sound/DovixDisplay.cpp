/*
 * Draws bars on a logarithmic frequency axis: one at the fundamental of the current pitch class,
 * and others at two, three and four times its frequency. The pitch class is fetched by poll and
 * kept for paint, while the three bound parameters ask for a repaint themselves. Each bar goes
 * through drawBar, which turns hertz and decibels into pixels.
 */
#include "ui/panels/sound/DovixDisplay.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr float lowestFrequency = 30.0f;
constexpr float highestFrequency = 260.0f;

// By pitch class, in hertz.
constexpr std::array fundamentals { 32.7f,  34.65f, 36.71f, 38.89f, 41.2f,  43.65f,
                                    46.25f, 49.0f,  51.91f, 55.0f,  58.27f, 61.74f };

constexpr int leftMargin = 15;
constexpr int rightMargin = 5;
constexpr float topMargin = 20.0f;
constexpr float bottomMargin = 15.0f;
constexpr float barWidth = 5.0f;
} // namespace

// The ends of the frequency range fall on the two x, and the result is truncated to a whole pixel.
// Between 15 and 415, 32.7 Hz lies 0.04 of the way along and gives 30. The frequency must be above
// zero for the logarithm.
int getDovixAxisX (float hertz, int left, int right)
{
    const auto position = std::log (hertz / lowestFrequency) / std::log (highestFrequency / lowestFrequency);
    return (int) juce::jmap (position, (float) left, (float) right);
}

OMB_DovixDisplay::OMB_DovixDisplay (OMB_EditorInterface& editorToUse)
    : PollingView (50), editor (editorToUse),
      intensity (editor, ParameterId::dovixIntensity, [this] (auto) { repaint(); }),
      overtonesLevel (editor, ParameterId::dovixOvertonesLevel, [this] (auto) { repaint(); }),
      subLevel (editor, ParameterId::dovixSubLevel, [this] (auto) { repaint(); })
{
    setSize (420, 150);
}

float OMB_DovixDisplay::getXForFrequency (float hertz) const
{
    return (float) getDovixAxisX (hertz, leftMargin, getWidth() - rightMargin);
}

float OMB_DovixDisplay::getYForLevel (float decibels) const
{
    const auto& range = subLevel.getParameter().range;
    // Clipped first, because gainToDecibels answers a zero gain with -100 dB, which may lie below
    // the range. At a height of 150 the top of the range is drawn at y 20 and its bottom at 135,
    // where a bar has no height left.
    const auto level = range.convertTo0to1 (range.getRange().clipValue (decibels));
    return ((float) getHeight() - topMargin - bottomMargin) * (1.0f - level) + topMargin;
}

void OMB_DovixDisplay::poll()
{
    const auto& dovix = editor.getLevelManager().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);

    // Stores the new pitch class and compares the old one with it, so an unchanged note causes no
    // repaint.
    if (const auto current = dovix.noteClass.get(); std::exchange (pitchClass, current) != current)
        repaint();
}

void OMB_DovixDisplay::paint (juce::Graphics& g)
{
    // The modulo keeps the index inside the table even for a negative pitch class.
    const auto fundamental = fundamentals[(size_t) juce::negativeAwareModulo (pitchClass, notesPerOctave)];
    const auto gain = juce::Decibels::decibelsToGain (overtonesLevel.getRealValue());
    const auto intensityAmount = intensity.getValue();

    g.setColour (Palette::dovix);
    drawBar (g, fundamental, subLevel.getRealValue());

    // The second and the fourth overtone follow the intensity.
    for (const auto& [harmonic, weight, factor] :
         { std::tuple (2.0f, 0.65f, intensityAmount), std::tuple (3.0f, 0.52f, 1.0f),
           std::tuple (4.0f, 0.26f, intensityAmount) })
        drawBar (g, harmonic * fundamental, juce::Decibels::gainToDecibels (gain * weight * factor));
}

void OMB_DovixDisplay::drawBar (juce::Graphics& g, float hertz, float decibels) const
{
    const auto top = getYForLevel (decibels);
    g.fillRect (getXForFrequency (hertz), top, barWidth, (float) getHeight() - bottomMargin - top);
}
