/*
 * Fills in the shared effect panel for the distortion and adds the ring, the type box and two
 * cut-off controls. The type parameter is bound twice: the type box edits it, and a separate
 * binding renames the crunch slider whenever it changes, whoever changed it.
 */
#include "ui/panels/effects/DistortionPanel.h"

namespace
{
constexpr auto cutStyle = OMB_NumberDisplaySlider::Style::compact;

/** The last type is not on the list, but a preset or a host can choose it. */
juce::String getCrunchCaption (int type)
{
    return juce::StringArray { "fatness", "tone", "fizz", "heat", "amount" }[type];
}
} // namespace

OMB_DistortionPanel::OMB_DistortionPanel (OMB_EditorInterface& editor)
    : EffectPanel (editor, { .title = "distortion",
                             .titleWidth = 80,
                             .moduleSwitch = ParameterId::distortionBypass,
                             .knob = { ParameterId::distortionDrive, HelpTip::distortionDrive, "drive" },
                             .upperSlider = { ParameterId::distortionCrunch, HelpTip::distortionCrunch },
                             .lowerSlider = { ParameterId::distortionOutputVol, HelpTip::distortionGain, "gain" },
                             .synthMix = { ParameterId::distortionDryWetCh1, HelpTip::distortionSynthMix },
                             .samplerMix = { ParameterId::distortionDryWetCh0, HelpTip::distortionSamplerMix } }),
      ring (editor), typeBox (editor, ParameterId::distortionType, { "darkdrive", "overdrive", "grunge", "tube" }),
      lowCut (editor, ParameterId::distortionLowCut, "lo-cut", Palette::accent, cutStyle, HelpTip::distortionLowCut),
      highCut (editor, ParameterId::distortionHighCut, "hi-cut", Palette::accent, cutStyle, HelpTip::distortionHighCut),
      type (editor, ParameterId::distortionType,
            [this] (const auto& change) { setUpperCaption (getCrunchCaption ((int) change.real)); })
{
    // The ring goes in first, so that the controls added later lie above it: the corner of the
    // high cut, at 130, 90, is within the ring's square.
    addVisualiser (ring, { 40, 30, 100, 100 });
    addOption (typeBox);
    addControl (lowCut, { 20, 90 });
    addControl (highCut, { 130, 90 });

    // The description gives the upper slider no caption, so it would stay blank until the type
    // first changed.
    type.refresh();
}
