/*
 * Lays out the filter's controls on the left and a mixer of three channels on the right, each tied
 * to its parameter by its constructor arguments. Most of the work is done during construction, and
 * paint adds only the divider and the mixer's caption. The filter type box needs more care, since
 * it borrows a look-and-feel that it has to give back before destruction goes on.
 */
#include "ui/panels/sound/SoundLowerPanel.h"

#include "icons/bandPass.h"
#include "icons/dovix.h"
#include "icons/highPass.h"
#include "icons/keyboard.h"
#include "icons/lowPass.h"
#include "icons/sampler.h"
#include "icons/samplerSmall.h"
#include "icons/synth.h"
#include "icons/synthSmall.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/controls/PopItems.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

using Frame = OMB_ImageParameterButton::Frame;

// The two families of parameters number the channels differently: the synth is Ch1 for
// filterDryWet but Ch2 for mixerLevel and mixerMute, and the sampler is Ch0 and Ch1. A meter and
// the mute button of its channel are given the same mute parameter, so a change to one id has to
// be made in both places.
OMB_SoundLowerPanel::OMB_SoundLowerPanel (OMB_EditorInterface& editor)
    : bareArea (editor, *this), filterType (editor, ParameterId::filterType, HelpTip::filterType),
      cutoff (editor, ParameterId::filterCutoff, Palette::accent, " ", HelpTip::filterCutoff),
      resonance (editor, ParameterId::filterResonance, Palette::accent, " ", HelpTip::filterResonance),
      track (editor, ParameterId::filterKeyFollow, Palette::accent, *Icons::keyboard(), "track", Frame::outlined,
             HelpTip::filterKeyFollow),
      response (editor),
      synthDryWet (editor, ParameterId::filterDryWetCh1, Palette::synth, *Icons::synthSmall(), HelpTip::filterSynthMix),
      samplerDryWet (editor, ParameterId::filterDryWetCh0, Palette::sampler, *Icons::samplerSmall(),
                     HelpTip::filterSamplerMix),
      synthMeter (editor, ParameterId::mixerLevelCh2, DisplayId::synthChannel, ParameterId::mixerMuteCh2,
                  Palette::synth, HelpTip::synthLevel),
      samplerMeter (editor, ParameterId::mixerLevelCh1, DisplayId::samplerChannel, ParameterId::mixerMuteCh1,
                    Palette::sampler, HelpTip::samplerLevel),
      dovixMeter (editor, ParameterId::mixerLevelCh3, DisplayId::dovixChannel, ParameterId::mixerMuteCh3,
                  Palette::dovix, HelpTip::dovixLevel),
      synthMute (editor, ParameterId::mixerMuteCh2, Palette::synth, *Icons::synth(), "", Frame::none,
                 HelpTip::muteSynth),
      samplerMute (editor, ParameterId::mixerMuteCh1, Palette::sampler, *Icons::sampler(), "", Frame::none,
                   HelpTip::muteSampler),
      dovixMute (editor, ParameterId::mixerMuteCh3, Palette::dovix, *Icons::dovix(), "", Frame::none,
                 HelpTip::muteDovix)
{
    setSize (420, 150);
    fillFilterTypeMenu();

    addAt (*this, filterType, { 230, 20, 70, 20 });
    addAt (*this, cutoff, 230, 50);
    addAt (*this, resonance, 230, 80);
    addAt (*this, track, { 230, 110, 70, 20 });
    addAt (*this, response, 20, 20);
    addAt (*this, synthDryWet, 20, 110);
    addAt (*this, samplerDryWet, 100, 110);

    addAt (*this, synthMeter, { 330, 65, 10, 64 });
    addAt (*this, samplerMeter, { 360, 65, 10, 64 });
    addAt (*this, dovixMeter, { 390, 65, 10, 64 });
    addAt (*this, synthMute, { 320, 32, 25, 25 });
    addAt (*this, samplerMute, { 350, 32, 25, 25 });
    addAt (*this, dovixMute, { 379, 33, 26, 22 });

    for (auto* meter : { &synthMeter, &samplerMeter, &dovixMeter })
        editor.registerComponent (*meter);
}

OMB_SoundLowerPanel::~OMB_SoundLowerPanel()
{
    // An open list draws with the look-and-feel too.
    filterType.hidePopup();
    // JUCE asserts when a look-and-feel is destroyed while a component still uses it, so the box
    // lets go of it here, before any member is destroyed.
    filterType.setLookAndFeel (nullptr);
}

void OMB_SoundLowerPanel::fillFilterTypeMenu()
{
    auto& menu = *filterType.getRootMenu();
    // JUCE keeps the item id 0 for no choice, so the ids run one above the filter types: 1 is the
    // low-pass, type 0, and 3 is the high-pass, type 2.
    menu.addItem (OMB_CustomPopItem (1, "lp", Icons::lowPass()));
    menu.addItem (OMB_CustomPopItem (2, "bp", Icons::bandPass()));
    menu.addItem (OMB_CustomPopItem (3, "hp", Icons::highPass()));

    filterType.setLookAndFeel (&filterTypeLook);
    // Comes after the items, so that the current type has an entry to be shown by.
    filterType.showCurrentChoice();
}

void OMB_SoundLowerPanel::paint (juce::Graphics& g)
{
    g.setColour (Palette::outline);
    // Separates the filter, whose type box ends at x 300, from the mixer, whose first mute button
    // starts at 320.
    g.drawLine (310.0f, 0.0f, 310.0f, (float) getHeight());

    g.setColour (Palette::text);
    g.setFont (Fonts::getCircularFont14());
    g.drawText ("mixer", 328, 14, 30, 20, juce::Justification::topLeft);
}
