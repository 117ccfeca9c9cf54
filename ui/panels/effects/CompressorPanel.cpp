/*
 * Fills in the shared effect panel for the compressor by handing its parameters, tips and captions
 * to the base class, then adds a side-chain button and a level chart.
 */
#include "ui/panels/effects/CompressorPanel.h"

#include "icons/chainLinks.h"
#include "ui/frame/EditorInterface.h"

// The switch parameter is called a bypass, but the base class dims the panel when it is 0, so any
// other value means that the compressor is on.
OMB_CompressorPanel::OMB_CompressorPanel (OMB_EditorInterface& editor)
    : EffectPanel (editor, { .title = "compressor",
                             .titleWidth = 100,
                             .moduleSwitch = ParameterId::compressorBypass,
                             .knob = { ParameterId::compressorRatio, HelpTip::compressorRatio, "ratio" },
                             .upperSlider = { ParameterId::compressorOutGain, HelpTip::compressorGain, "gain" },
                             .lowerSlider = { ParameterId::compressorRelease, HelpTip::compressorRelease, "release" },
                             .synthMix = { ParameterId::compressorDryWetCh1, HelpTip::compressorSynthMix },
                             .samplerMix = { ParameterId::compressorDryWetCh0, HelpTip::compressorSamplerMix } }),
      sidechainButton (editor, ParameterId::compressorSidechainOn, Palette::accent, *Icons::chainLinks(), "s-chain",
                       OMB_ImageParameterButton::Frame::outlined, HelpTip::compressorSidechain),
      chart (editor)
{
    upperSlider.setCentred();

    sidechainButton.setWideIconMargin();
    // The base constructor ran before this button existed, so it is added here, and takes on the
    // present fade as it is.
    addOption (sidechainButton);

    // One pixel stays free on either side for the panel's outline, as 1 + 188 is 189 of 190, and
    // the chart ends at 140, above the knob's caption at 148.
    addVisualiser (chart, { 1, 70, 188, 70 });
    editor.registerComponent (chart);
}
