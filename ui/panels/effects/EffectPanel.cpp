/*
 * Builds the common layout of an effect panel from a description, and paints its frame and
 * captions in colours that depend on the fade. The fade comes from the module base class, which
 * passes it to the registered components, and the panel registers itself among them. Derived
 * constructors add their own controls afterwards through addControl, addOption and addVisualiser,
 * which bring each newcomer to the present fade.
 */
#include "ui/panels/effects/EffectPanel.h"

#include "icons/samplerSmall.h"
#include "icons/synthSmall.h"
#include "ui/frame/style/ControlStyle.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

// The sliders are declared before the stored description and so are built before it, which is why
// the initialisers read the argument. The description is copied because painting needs it later,
// but its texts are only pointers and must outlive the panel.
EffectPanel::EffectPanel (OMB_EditorInterface& editor, const Description& effect)
    : OMB_ParameterModule (editor, effect.moduleSwitch),
      upperSlider (editor, effect.upperSlider.parameter, BoundSlider::Bubble::shown, effect.upperSlider.tip),
      lowerSlider (editor, effect.lowerSlider.parameter, BoundSlider::Bubble::shown, effect.lowerSlider.tip),
      description (effect), upperCaption (effect.upperSlider.caption), bareArea (editor, *this),
      powerButton (editor, effect.moduleSwitch), knob (editor, effect.knob.parameter, effect.knob.tip),
      synthMix (editor, effect.synthMix.parameter, Palette::synth, *Icons::synthSmall(), effect.synthMix.tip),
      samplerMix (editor, effect.samplerMix.parameter, Palette::sampler, *Icons::samplerSmall(), effect.samplerMix.tip)
{
    setSize (190, 290);
    addFadingComponent (*this);

    // Added without addControl, so it keeps its full strength while the rest dims.
    addAt (*this, powerButton, { 20, 20, 20, 20 });

    // addControl only sets a position, so the sliders need their size first.
    upperSlider.setSize (70, 8);
    lowerSlider.setSize (70, 8);

    addControl (knob, { 21, 173 });
    addControl (upperSlider, { 100, 170 });
    addControl (lowerSlider, { 100, 200 });
    addControl (synthMix, { 20, 250 });
    addControl (samplerMix, { 100, 250 });
}

// Keeps only a pointer; the derived panel owns the picture. There is room for one: a second call
// would leave the first picture without fading. The call to fadeChanged is needed because the
// panel may already be dimmed.
void EffectPanel::addVisualiser (juce::Component& picture, juce::Rectangle<int> bounds)
{
    visualiser = &picture;
    addAt (*this, picture, bounds);
    fadeChanged();
}

void EffectPanel::setUpperCaption (const juce::String& caption)
{
    upperCaption = caption;
    repaint();
}

// The picture fades by transparency, so a fade of 0.3 gives it an alpha of 0.7. The frame and
// captions take their faded colours when they are painted.
void EffectPanel::fadeChanged()
{
    if (visualiser != nullptr)
        visualiser->setAlpha (1.0f - getFade());

    repaint();
}

void EffectPanel::paint (juce::Graphics& g)
{
    drawFrame (g);
    drawCaptions (g);
}

void EffectPanel::drawFrame (juce::Graphics& g) const
{
    const auto outline = ControlStyle::fadedSurface (Palette::outline, 0.35f, getFade());
    const auto dividerY = (float) (getHeight() - PanelFrame::lowerStripHeight);

    // At full fade the top colour has become the bottom one, and the panel looks flat.
    PanelFrame::fillSplitBackground (g, getLocalBounds(),
                                     Palette::panelTop.interpolatedWith (Palette::panelBottom, getFade()),
                                     ControlStyle::fadedSurface (Palette::strip, 0.25f, getFade()));
    g.setColour (outline);
    g.drawLine (0.0f, dividerY, (float) getWidth(), dividerY);
    PanelFrame::drawOutline (g, getLocalBounds(), outline);
}

void EffectPanel::drawCaptions (juce::Graphics& g) const
{
    using juce::Justification;

    g.setColour (ControlStyle::fadedText (Palette::caption, getFade()));
    g.setFont (Fonts::getCircularFont20());
    g.drawFittedText (description.title, 50, 20, description.titleWidth, 20, Justification::left, 1);

    g.setColour (ControlStyle::fadedText (Palette::text, getFade()));
    g.drawFittedText (description.knob.caption, 21, 148, 60, 20, Justification::centredTop, 1);

    g.setFont (Fonts::getCircularFont14());
    // Drawn from the member and not from the description, since setUpperCaption can change it.
    // Both slider captions start 16 pixels above their sliders.
    g.drawFittedText (upperCaption, 100, 154, 50, 10, Justification::topLeft, 1);
    g.drawFittedText (description.lowerSlider.caption, 100, 184, 50, 10, Justification::topLeft, 1);
}
