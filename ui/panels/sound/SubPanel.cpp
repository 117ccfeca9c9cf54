/*
 * Lays out two pads side by side on a frequency axis, with a keyboard and a mode switch below, and
 * paints the grid, captions and legend around them. The constructor and drawGrid both use getGridX
 * to turn hertz into a pixel column, so the pads' shared edge and the painted split line coincide.
 * Flipping the switch goes through setVersion2, which updates the oscillator and the stored
 * setting together.
 */
#include "ui/panels/sound/SubPanel.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/settings/ModelManager.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
using Justification = juce::Justification;

constexpr int gridMargin = 15;
constexpr float splitFrequency = 65.0f; // Between the sub and the main bass.

void drawKeyboardCaptions (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.drawFittedText ("dovix note", 20, 234, 70, 20, Justification::topLeft, 1);
    g.drawFittedText ("bass note", 160, 234, 70, 20, Justification::topLeft, 1);

    g.setColour (Palette::text);
    g.drawFittedText ("C0", 20, 330, 70, 20, Justification::topLeft, 1);
    g.drawFittedText ("C1", 160, 330, 70, 20, Justification::topLeft, 1);
    g.drawFittedText ("C2", 272, 330, 70, 20, Justification::topLeft, 1);
}

// The dot and the text share a centre line at 366: 362.5 plus half of 7, and 358 plus half of 16.
// At x 21 the text box spans 33 to 93, clear of the next dot at 100.
void drawLegendEntry (juce::Graphics& g, const char* text, juce::Colour dotColour, int x)
{
    g.setColour (dotColour);
    g.fillEllipse ((float) x, 362.5f, 7.0f, 7.0f);

    g.setColour (Palette::text);
    g.setFont (Fonts::getCircularFont (10.0f));
    g.drawFittedText (text, x + 12, 358, 60, 16, Justification::centredLeft, 1);
}
} // namespace

OMB_SubPanel::OMB_SubPanel (OMB_EditorInterface& editorToUse)
    : editor (editorToUse), lows (editor, "lows", ParameterId::dovixSubLevel, HelpTip::dovixSubLevel),
      harmonics (editor, "harmonics", ParameterId::dovixOvertonesLevel, ParameterId::dovixIntensity, HelpTip::dovixPad)
{
    setOpaque (true);
    // The size must be set before getGridX is called, since that reads getWidth; at 420 wide the
    // axis runs from column 15 to 405.
    setSize (420, 380);

    const auto split = getGridX (splitFrequency);
    // The display goes in first so that the pads, added after it, lie in front.
    addAt (*this, display, 0, 25);
    addAt (*this, lows, { 0, 25, split, 125 });
    addAt (*this, harmonics, { split, 25, getWidth() - split, 125 });
    addAt (*this, keyboard, 20, 260);
    addAt (*this, version2, { getWidth() - 126, 234, 90, 14 });

    version2.layout = { .switchWidth = 26,
                        .switchHeight = 12.0f,
                        .thumbDiameter = 9.0f,
                        .thumbInset = 1.5f,
                        .textGap = 10.0f,
                        .textLeft = true };
    // Showing the stored mode without a notification keeps the click handler out of it, so
    // building the panel writes nothing back.
    version2.setToggleState (editor.getModelManager().isOn (Setting::dovix2), juce::dontSendNotification);
    version2.onClick = [this] { setVersion2 (version2.getToggleState()); };
}

int OMB_SubPanel::getGridX (float hertz) const
{
    return getDovixAxisX (hertz, gridMargin, getWidth() - gridMargin);
}

void OMB_SubPanel::setVersion2 (bool isOn)
{
    editor.getLevelManager().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator).dovix2Enabled = isOn;
    editor.getModelManager().setAndSave (Setting::dovix2, isOn);
}

void OMB_SubPanel::paint (juce::Graphics& g)
{
    PanelFrame::fillTabBackground (g, getLocalBounds());
    g.drawLine (0.0f, 209.0f, (float) getWidth(), 209.0f);

    // drawGrid and drawKeyboardCaptions set no font and rely on this one, while drawLegendEntry
    // switches to size 10, so the legend comes last.
    g.setFont (Fonts::getCircularFont14());
    drawGrid (g);
    drawKeyboardCaptions (g);
    drawLegendEntry (g, "Dovix Note", Palette::dovix, 21);
    drawLegendEntry (g, "Played Note", Palette::accent, 100);
}

void OMB_SubPanel::drawGrid (juce::Graphics& g) const
{
    constexpr float axisY = 160.0f, tickEnd = 165.0f;
    const auto left = gridMargin, split = getGridX (splitFrequency), right = getWidth() - gridMargin;

    g.setColour (Palette::outline);
    g.drawLine (0.0f, axisY, (float) getWidth(), axisY);
    g.drawLine ((float) left, axisY, (float) left, tickEnd);
    g.drawLine ((float) split, 0.0f, (float) split, tickEnd);
    g.drawLine ((float) right, axisY, (float) right, tickEnd);

    g.setColour (Palette::caption);
    // The labels are fixed text, so a new splitFrequency needs a new middle label too. The outer
    // two keep 7 pixels from the panel's sides: 15 - 8 on the left, 40 - 33 on the right.
    g.drawFittedText ("30hz", left - 8, 175, 40, 20, Justification::centredLeft, 1);
    g.drawFittedText ("65hz", split - 20, 175, 40, 20, Justification::centredTop, 1);
    g.drawFittedText ("260hz", getWidth() - 40, 175, 33, 20, Justification::centredRight, 1);

    const auto subEnd = getGridX (60.0f);
    g.setColour (Palette::text);
    g.drawFittedText ("sub", left, 5, subEnd - left, 20, Justification::centredTop, 1);
    g.drawFittedText ("main bass", subEnd, 5, right - subEnd, 20, Justification::centredTop, 1);
}
