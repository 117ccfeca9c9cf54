/*
 * Draws up to three analyser spectra as filled curves between band markers, with a read-out at the
 * mouse and a caption row below. A timer polls the analysers and repaints the plot when one has a
 * new frame; paint() then gets each curve's path from its analyser. Mouse moves only store the
 * hover and show a help tip, so the read-out follows with the next repaint. The curves, the
 * caption and the band markers share one axis through SpectrumAxis.
 */
#include "ui/panels/master/SpectrumComponent.h"

#include "core/common/Notes.h"
#include "core/monitors/Analyser.h"
#include "core/parameters/ValueText.h"
#include "core/processor/Processor.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"
#include "ui/panels/master/SpectrumAxis.h"

namespace
{
constexpr int captionHeight = 50;
constexpr int refreshMilliseconds = 50;

// Above this the read-out would leave the view, so it moves to the left of the mouse.
constexpr int highestFrequencyWithReadOutOnRight = 4200;

const juce::Colour captionBackground { 0xff1d2023 };
} // namespace

OMB_SpectrumComponent::OMB_SpectrumComponent (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    if (const auto& processor = editor.getProcessor(); processor.isSpectrumEnabled())
    {
        // The order counts twice: the polling list below picks these by index, and paint() draws
        // later curves over earlier ones.
        curves.push_back ({ *processor.getSynthAnalyser(), "synth", Palette::synth, 8, 1.0f, 0.6f });
        curves.push_back ({ *processor.getSamplerAnalyser(), "sampler", Palette::sampler, 28, 1.25f, 0.7f });
        curves.push_back ({ *processor.getDovixAnalyser(), "dovix", Palette::dovix, 48, 1.25f, 0.7f });

        // The dovix is asked first. Only one frame is taken per tick, so a frame of the others repaints on the next.
        polledAnalysers = { &curves[2].analyser, &curves[0].analyser, &curves[1].analyser };
        // Started only here, because without the curves polledAnalysers holds null pointers, which
        // timerCallback() would dereference.
        startTimer (refreshMilliseconds);
    }

    // An opaque component must cover all of its bounds. FrequencyCaption::paint() does so by first
    // filling them with a colour of full alpha.
    caption.setOpaque (true);
    addAndMakeVisible (caption);
}

void OMB_SpectrumComponent::resized()
{
    plotArea = getLocalBounds();
    // removeFromBottom() also shrinks plotArea. A view 210 high leaves a plot of 160 above a
    // caption of 50.
    caption.setBounds (plotArea.removeFromBottom (captionHeight));
}

void OMB_SpectrumComponent::timerCallback()
{
    for (auto* analyser : polledAnalysers)
    {
        if (analyser->checkForNewData())
        {
            // The caption row does not depend on the analysers, so it is left out.
            repaint (plotArea);
            return;
        }
    }
}

void OMB_SpectrumComponent::paint (juce::Graphics& g)
{
    g.setFont (Fonts::getCircularFont14());
    drawBands (g);

    // With the spectrum off, the border and the read-out are skipped too, although mouseMove()
    // still sets the hover.
    if (curves.empty())
        return;

    for (const auto& curve : curves)
        drawCurve (g, curve);

    g.setColour (Palette::outline);
    g.fillRect (0, plotArea.getBottom() - 1, getWidth(), 2);
    g.fillRect (getWidth() - 1, 0, 1, plotArea.getHeight());

    if (hover)
        drawReadOut (g, *hover);
}

void OMB_SpectrumComponent::drawBands (juce::Graphics& g) const
{
    // The plot and the caption row are both as wide as the view, so these lines meet the ticks
    // that the caption places by its own width.
    const auto sub = SpectrumAxis::getXForFrequency (SpectrumAxis::subBand, getWidth());
    const auto mainBass = SpectrumAxis::getXForFrequency (SpectrumAxis::mainBassBand, getWidth());
    const auto harmonics = SpectrumAxis::getXForFrequency (SpectrumAxis::harmonicsBand, getWidth());

    g.setColour (Palette::outline);

    for (const auto x : { sub, mainBass, harmonics })
        g.fillRect (x, 0, 1, plotArea.getHeight());

    const auto drawBand = [&] (const char* name, int left, int right)
    { g.drawFittedText (name, left, 5, right - left, 20, juce::Justification::centredTop, 1); };

    g.setColour (Palette::caption);

    drawBand ("sub", sub, mainBass);
    drawBand ("main bass", mainBass, harmonics);
    drawBand ("harmonics", harmonics, getWidth());
}

void OMB_SpectrumComponent::drawCurve (juce::Graphics& g, const Curve& curve)
{
    g.setColour (curve.colour.withAlpha ((juce::uint8) 0xcc));
    // reduced() takes labelY off the top and the bottom, but text aligned to the top feels only
    // the first. Values of 8, 28 and 48 stack the names 20 pixels apart.
    g.drawFittedText (curve.name, plotArea.reduced (8, curve.labelY), juce::Justification::topRight, 1);

    curve.analyser.buildSpectrumPath (curvePath, plotArea.toFloat(), SpectrumAxis::lowestFrequency);
    g.setColour (curve.colour);
    g.strokePath (curvePath, juce::PathStrokeType (curve.thickness));

    const auto bounds = getLocalBounds().toFloat();
    // The path is closed only after it has been stroked, or the outline would also run down the
    // sides and along the bottom. The corners are those of the whole view, so the fill area
    // continues behind the opaque caption.
    curvePath.lineTo (bounds.getBottomRight());
    curvePath.lineTo (bounds.getBottomLeft());
    curvePath.closeSubPath();

    // The fade is measured on the view's height, not the plot's. At 210 high, a depth of 0.6 ends
    // the fill at y = 126 and 0.7 at y = 147, both above the plot's bottom at 160.
    g.setGradientFill (juce::ColourGradient::vertical (curve.colour.withAlpha ((juce::uint8) 0xb2), 0.0f,
                                                       curve.colour.withAlpha (0.0f),
                                                       curve.fadeDepth * bounds.getHeight()));
    g.fillPath (curvePath);
}

void OMB_SpectrumComponent::drawReadOut (juce::Graphics& g, Hover at) const
{
    g.setColour (Palette::accent);
    g.fillRect (at.x, 0, 1, getHeight());

    // On the right the box needs 70 pixels beyond the mouse. In a view 320 wide, 4200 Hz lies at x
    // = 247, so the box ends at 317 and just fits.
    const auto isOnLeft = at.hertz > highestFrequencyWithReadOutOnRight;
    const auto box = isOnLeft ? juce::Rectangle (at.x - 85, 25, 80, 45) : juce::Rectangle (at.x + 10, 25, 60, 45);
    g.setColour (Palette::background.withAlpha ((juce::uint8) 0xbf));
    g.fillRoundedRectangle (box.toFloat(), PanelFrame::cornerSize);

    const auto frequency = formatFrequency ((float) at.hertz);
    const auto nearestNote = juce::roundToInt (frequencyToMidiNote ((float) at.hertz));
    const juce::Rectangle line (isOnLeft ? at.x - 70 : at.x + 10, 25, 60, 25);

    g.setColour (juce::Colours::white);
    g.drawText (frequency.text + " " + frequency.unit, line, juce::Justification::centred, false);
    // The remainder drops the octave, so 220 Hz and 440 Hz show the same name.
    g.drawText (getNoteName (nearestNote % notesPerOctave), line.withY (45), juce::Justification::centred, false);
}

void OMB_SpectrumComponent::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void OMB_SpectrumComponent::mouseMove (const juce::MouseEvent& event)
{
    // The whole pixel under the mouse, where its line is drawn.
    const auto hertz = SpectrumAxis::spectrumFrequencyForPosition ((float) event.x / (float) getWidth());
    // The stored value is cut to whole hertz, while the help tip uses the exact one: 30.4 Hz is
    // kept as 30 but gets the help for the sub bass.
    hover = Hover { event.x, (int) hertz };
    editor.showHelpTip (SpectrumAxis::getBandHelp (hertz), false);
}

void OMB_SpectrumComponent::mouseExit (const juce::MouseEvent&)
{
    // Without this, later repaints would go on drawing the line where the mouse left.
    hover.reset();
    editor.hideHelpTip();
}

void OMB_SpectrumComponent::FrequencyCaption::paint (juce::Graphics& g)
{
    g.fillAll (captionBackground);

    auto edges = getLocalBounds();
    g.setColour (Palette::outline);
    g.fillRect (edges.removeFromBottom (1));
    g.fillRect (edges.removeFromLeft (1));
    g.fillRect (edges.removeFromRight (1));

    const auto font = Fonts::getCircularFont14();
    g.setFont (font);

    // The layout measures with the same font that draws the text, so the extents it returns fit
    // the captions.
    for (const auto& [text, tickX, extent] : SpectrumAxis::layOutCaptions (getWidth(), font))
    {
        g.setColour (Palette::outline);
        g.fillRect (tickX, 0, 1, 20);
        g.setColour (Palette::caption);
        g.drawText (text, extent.getStart(), 30, extent.getLength(), 14, juce::Justification::centred, false);
    }
}
