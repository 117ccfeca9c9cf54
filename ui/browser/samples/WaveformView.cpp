/*
 * Keeps the shown sample, its visible range and its stretch, and draws the waveform from them. The
 * three public state setters meet in setState(), while the wheel and the drag meet in moveRange();
 * both paths end in postViewMessage(). That message reaches the overlays synchronously, and the
 * stretch overlay answers with setStretch() before the next paint. Drawing then converts each time
 * through the stretch first and the visible range second.
 */
#include "ui/browser/samples/WaveformView.h"

#include "core/engine/LevelManagerInterface.h"
#include "library/samples/SampleManager.h"
#include "ui/browser/samples/AudioThumbnail.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

OMB_WaveformView::OMB_WaveformView (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    // The picture is cached, so overlays can redraw without drawing the waveform again. In return,
    // whatever changes the picture has to call repaint().
    setBufferedToImage (true);

    relocateButton.onClick = [this] { chooseMissingFile(); };
    forgetButton.onClick = [this] { forgetMissingSample(); };

    for (auto* button : { &relocateButton, &forgetButton })
    {
        button->rounded = true;
        // Added hidden; setState() shows the buttons only while there is a missing record.
        addChildComponent (button);
    }
}

void OMB_WaveformView::resized()
{
    relocateButton.setBounds (getWidth() / 2 - 85, getHeight() - 35, 80, 20);
    forgetButton.setBounds (getWidth() / 2 + 5, getHeight() - 35, 80, 20);
}

// ---- The three states

void OMB_WaveformView::setSample (std::shared_ptr<const OMB_Sample> newSample)
{
    const auto seconds =
        newSample->hasAudio() ? static_cast<float> (newSample->numSamples / newSample->sampleRate) : 0.0f;
    // The stored range belongs to the manager's current sample, so the sample passed in has to be
    // that one.
    const auto seen = editor.getSampleManager().getViewState();

    range = seen.stored ? WaveformRange { seconds, seen.visibleStart, seen.visibleEnd, seen.zoom }
                        : WaveformRange::whole (seconds);

    // Comes after the range is set, because it posts that range to the overlays.
    setState (std::move (newSample), std::nullopt);
}

void OMB_WaveformView::showMissingSample (const OMB_SampleInfo& record)
{
    setState (nullptr, record);
}

void OMB_WaveformView::clearThumbnail()
{
    setState (nullptr, std::nullopt);
}

// At most one of the two arguments is set. With neither, paint() draws the hint to drop a sample.
void OMB_WaveformView::setState (std::shared_ptr<const OMB_Sample> newSample, std::optional<OMB_SampleInfo> missing)
{
    sample = std::move (newSample);
    missingRecord = std::move (missing);

    relocateButton.setVisible (missingRecord.has_value());
    forgetButton.setVisible (missingRecord.has_value());
    postViewMessage();
}

void OMB_WaveformView::postViewMessage()
{
    postMessage (OMB_Message { MessageType::waveformViewChanged, range.start, range.end, range.zoom },
                 PostMode::synchronous);
    repaint();
}

// ---- A missing sample

void OMB_WaveformView::chooseMissingFile()
{
    chooser.open ("Choose a directory...", OMB_SampleManager::getSampleFile (*missingRecord),
                  SampleChooser::Selection::oneFile,
                  [this, uuid = missingRecord->uuid] (const juce::StringArray& paths)
                  {
                      // Another preset may have been loaded while the chooser was open.
                      if (missingRecord.has_value() && missingRecord->uuid == uuid)
                          relocateMissingSample (juce::File (paths[0]));
                  });
}

void OMB_WaveformView::relocateMissingSample (const juce::File& file)
{
    // A copy, which stays valid if the calls below lead to missingRecord being replaced or
    // cleared.
    const auto uuid = missingRecord->uuid;

    // Nothing has changed here after a failure, so the record and both buttons stay for another
    // try.
    if (! editor.getSampleManager().relocateSample (uuid, file))
        return;

    editor.getLevelManager().loadSampleByUuid (uuid, OMB_LevelManagerInterface::storedRootNote, false);
    sendActionMessage (Action::loadSampleIndex);
}

void OMB_WaveformView::forgetMissingSample()
{
    editor.getSampleManager().removeSample (*missingRecord, true);
    editor.getLevelManager().clearSampler (true);
}

// ---- Geometry

double OMB_WaveformView::getDrawnLength() const
{
    // A ratio of 1 counts as not stretched and shows the whole sample. Otherwise the length ends
    // with the body: a split at 1, a body end at 3 and a ratio of 2 give 1 + 2 * 2 = 5 seconds.
    return isStretched() ? frozenLength.value_or (stretch->getLength()) : range.total;
}

double OMB_WaveformView::timeToViewFraction (double seconds) const
{
    return splitToViewFraction (isStretched() ? stretch->stretchTime (seconds) : seconds);
}

double OMB_WaveformView::splitToViewFraction (double seconds) const
{
    if (range.total <= 0.0f)
        return 0.0;

    // The range stays in unstretched seconds, so its start is used as a fraction of the sample.
    // With 2.5 to 5 seconds of 10 in view and no stretch, second 3 gives (0.3 - 0.25) / 0.25 =
    // 0.2. Times out of view fall below 0 or above 1.
    return (seconds / getDrawnLength() - range.start / range.total) / range.getVisibleFraction();
}

void OMB_WaveformView::setStretch (std::optional<StretchLayout> layout)
{
    // Posts no waveformViewChanged, since the stretch overlay calls this while it handles that
    // very message.
    if (std::exchange (stretch, layout) != layout)
        repaint();
}

void OMB_WaveformView::freezeStretchedLength (bool shouldFreeze)
{
    // Without this the scale would shift under the mouse: at a ratio of 2 and a body end at 3,
    // moving the split from 1 to 2 shortens the length from 5 seconds to 4.
    frozenLength = shouldFreeze && isStretched() ? std::optional (stretch->getLength()) : std::nullopt;
    repaint();
}

// ---- The mouse

void OMB_WaveformView::mouseDown (const juce::MouseEvent& event)
{
    // pressedX stays empty, which makes mouseDrag() ignore the rest of the gesture as well.
    if (mouseDisabled)
        return;

    pressedX = event.x;
    lastDragOffset = {};
    repaint();
}

void OMB_WaveformView::mouseDrag (const juce::MouseEvent& event)
{
    if (! pressedX.has_value() || ! event.mouseWasDraggedSinceMouseDown())
        return;

    const auto offset = event.getOffsetFromDragStart();
    // JUCE reports the offset since the press, but dragged() wants one step: offsets of 4 and then
    // 9 make steps of 4 and 5.
    const auto moved = offset - std::exchange (lastDragOffset, offset);

    moveRange (range.dragged (moved.x, moved.y, static_cast<float> (*pressedX) / static_cast<float> (getWidth())));
}

void OMB_WaveformView::mouseUp (const juce::MouseEvent&)
{
    pressedX.reset();
    repaint();
}

void OMB_WaveformView::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    constexpr auto friction = 0.98f;

    if (wheel.deltaX == 0.0f)
        return;

    // A turn by hand moves at full strength. The inertial events that follow each lose 2%: 0.98,
    // then 0.9604, and so on.
    if (! wheel.isInertial)
        wheelMomentum = 1.0f;

    moveRange (range.scrolled (wheel.deltaX, wheelMomentum));
    wheelMomentum *= friction;
}

void OMB_WaveformView::moveRange (const WaveformRange& newRange)
{
    range = newRange;

    // The manager remembers a range for its current sample, which may already be a newer one.
    if (auto& samples = editor.getSampleManager(); samples.getCurrentSample() == sample)
        samples.setViewState ({ range.zoom, range.start, range.end, true });

    postViewMessage();
}

// ---- Drawing

void OMB_WaveformView::paint (juce::Graphics& g)
{
    if (sample != nullptr && sample->hasAudio())
        drawWaveform (g);
    else
        drawHint (g);
}

void OMB_WaveformView::drawWaveform (juce::Graphics& g) const
{
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (Palette::accent);
    g.drawLine (0.0f, bounds.getCentreY(), bounds.getRight(), bounds.getCentreY(), 0.5f);
    g.setColour (Palette::sampler);

    // Each span is drawn with an even scale, so the attack and the body need one each. What
    // follows the body is not drawn in stretch mode.
    if (isStretched())
    {
        drawSpan (g, 0.0, stretch->split);
        drawSpan (g, stretch->split, stretch->bodyEnd);
    }
    else
    {
        drawSpan (g, 0.0, range.total);
    }

    if (pressedX.has_value())
    {
        const auto x = static_cast<float> (*pressedX);
        g.setColour (Palette::record);
        g.drawLine (x, 0.0f, x, bounds.getBottom());
    }
}

void OMB_WaveformView::drawSpan (juce::Graphics& g, double from, double to) const
{
    // Source in seconds, target in pixels; the target may reach beyond the view when zoomed in.
    OMB_AudioThumbnail::drawChannel (g, *sample, getLocalBounds(), { from, to },
                                     { timeToViewFraction (from) * getWidth(), timeToViewFraction (to) * getWidth() });
}

void OMB_WaveformView::drawHint (juce::Graphics& g) const
{
    const auto drawLine = [&] (const juce::String& text, const juce::Font& font, int belowCentre, int height)
    {
        g.setFont (font);
        g.drawFittedText (text, 0, getHeight() / 2 + belowCentre, getWidth(), height, juce::Justification::centred, 1);
    };

    g.fillAll (Palette::caption.withAlpha (juce::uint8 { 26 }));
    g.setColour (Palette::text);

    if (missingRecord.has_value())
    {
        drawLine ("Your sample is missing!", Fonts::getCircularFont20(), -30, 25);
        return;
    }

    drawLine ("Drop your sample here!", Fonts::getCircularFont20(), -20, 25);
    drawLine ("Our algorithm will detect the pitch and place it on the root note below", Fonts::getCircularFont14(), 5,
              20);
}
