/*
 * Asks the engine for the sampler's position, smooths it through the predictor and has the view
 * turn the result into the cursor's x.
 */
#include "ui/browser/samples/PlayPositionOverlay.h"

#include "core/engine/LevelManagerInterface.h"
#include "ui/browser/samples/WaveformView.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

void OMB_PlayPositionOverlay::OMB_PlayPositionCursor::paint (juce::Graphics& g)
{
    g.fillAll (Palette::sampler);
}

OMB_PlayPositionOverlay::OMB_PlayPositionOverlay (OMB_EditorInterface& editorToUse,
                                                  const OMB_WaveformView& viewToFollow)
    : editor (editorToUse), view (viewToFollow)
{
    setInterceptsMouseClicks (false, false);
    addChildComponent (playCursor);
}

void OMB_PlayPositionOverlay::updateCursor()
{
    constexpr int cursorWidth = 2;

    const auto reported = editor.getLevelManager().getSamplerPlayPosition();
    // A report of exactly 0 counts as not playing, which makes the predictor start afresh.
    const auto position =
        predictor.smoothPosition (reported != 0.0f, reported, juce::Time::getMillisecondCounterHiRes());
    const auto x = view.getRange().playCursorX (position, static_cast<float> (view.getWidth()));

    // At an x of -1 one of the two pixels still shows; at -2 the cursor is hidden.
    playCursor.setVisible (view.getSample() != nullptr && x > -cursorWidth && x < getWidth());
    playCursor.setBounds (x, 0, cursorWidth, getHeight());
}
