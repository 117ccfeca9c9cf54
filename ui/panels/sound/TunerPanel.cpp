/*
 * Shows two notes on one pair of selectors: the detected pitch as a highlight and the chosen root
 * note as the selection. refreshFromSample fills in both from the current sample, once at
 * construction and again when the watcher calls it. A click goes the other way, to
 * setSampleRootNote, with the other half of the note read from the other selector.
 */
#include "ui/panels/sound/TunerPanel.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "library/samples/Sample.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"

namespace
{
constexpr auto compact = OMB_NumberDisplaySlider::Style::compact;

// The nudge settles a note that lies a hair's breadth below half way. A pitch that was not found gives note 1.
int findNearestNote (double hertz)
{
    return static_cast<int> (
        std::round (static_cast<double> (frequencyToMidiNote (static_cast<float> (hertz))) + 1.5e-8));
}

// Notes above the highest octave share the last button, so the index does not run past the end of
// the row.
int findOctaveButton (int note)
{
    return std::min (getNoteOctave (note), OMB_OctaveSelectorComponent::highestOctave);
}
} // namespace

// The watcher is declared last, so it is built after the controls its callback touches and
// destroyed before them.
OMB_TunerPanel::OMB_TunerPanel (OMB_EditorInterface& editorToUse)
    : editor (editorToUse),
      fineTune (editor, ParameterId::samplerPitch, BoundSlider::Bubble::shown, HelpTip::sampleFineTune),
      impact (editor, ParameterId::limiter2Threshold, "impact", Palette::sampler, compact, HelpTip::sampleImpact),
      delay (editor, ParameterId::keyboardTriggerDelayTime, "delay", Palette::sampler, compact, HelpTip::sampleDelay),
      lowCut (editor, ParameterId::eq1LowCut, "lo-cut", Palette::sampler, compact, HelpTip::sampleLowCut),
      highCut (editor, ParameterId::eq1HighCut, "hi-cut", Palette::sampler, compact, HelpTip::sampleHighCut)
{
    setSize (420, 170);

    pitchSelector.setHelpTip (HelpTip::rootNote);
    pitchSelector.addListener (this);
    octaveSelector.setHelpTip (HelpTip::rootOctave);
    octaveSelector.addListener (this);

    fineTune.setValueColour (Palette::sampler);
    fineTune.setCentred();

    addAt (*this, pitchSelector, 20, 45);
    addAt (*this, octaveSelector, 20, 130);
    addAt (*this, fineTune, { 260, 40, 130, 8 });
    addAt (*this, impact, 260, 60);
    addAt (*this, delay, 340, 60);
    addAt (*this, lowCut, 260, 105);
    addAt (*this, highCut, 340, 105);

    refreshFromSample();
}

void OMB_TunerPanel::paint (juce::Graphics& g)
{
    const auto drawCaption = [&] (const juce::String& text, int x, int y)
    { g.drawFittedText (text, x, y, 60, 10, juce::Justification::topLeft, 1); };

    g.setColour (Palette::caption);
    g.setFont (Fonts::getCircularFont14());

    // The captions are painted, not child components: each sits 25 pixels above its selector, or
    // 20 above the fine tune slider, and has to move along with the addAt positions.
    drawCaption ("fine tune", 260, 20);
    drawCaption ("root note", 20, 20);
    drawCaption ("root octave", 20, 105);
}

void OMB_TunerPanel::refreshFromSample()
{
    // Cleared ahead of the null check, so that no earlier selection is left standing when no
    // sample is loaded.
    pitchSelector.clearSelection();
    octaveSelector.clearSelection();

    const auto sample = editor.getLevelManager().getCurrentSample();

    if (sample == nullptr)
        return;

    const auto detected = findNearestNote (sample->getInfo().detectedPitch);
    // With twelve notes to the octave, a detected note 64 highlights button 4 here, as 64 % 12 is
    // 4, and its octave goes to the other row.
    pitchSelector.highlight (detected % notesPerOctave);
    octaveSelector.highlight (findOctaveButton (detected));

    const auto root = sample->getRootNote();
    pitchSelector.select (root % notesPerOctave);
    octaveSelector.select (findOctaveButton (root));
}

void OMB_TunerPanel::pitchSelected (int pitchClass)
{
    editor.getLevelManager().setSampleRootNote (pitchClass, octaveSelector.getSelectedIndex());
}

void OMB_TunerPanel::octaveSelected (int octave)
{
    editor.getLevelManager().setSampleRootNote (pitchSelector.getSelectedIndex(), octave);
}
