/*
 * Builds the sampler's panel and ties the sample box, the file dialog, file drops and the numbers
 * to the engine. A menu row is loaded by its uuid, while picked or dropped files are imported
 * first. What is shown is read back from the engine and the sample manager in updateSampleDisplay,
 * which the watcher and the waveform's action message call. Changes of the loop and stretch
 * parameters go through modeChanged, which settles conflicts between the two and then updates the
 * numbers.
 */
#include "ui/browser/samples/SampleEditor.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "icons/keyboard.h"
#include "icons/loop.h"
#include "icons/pencil.h"
#include "icons/stretch.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Palette.h"

namespace
{
using Id = ParameterId;

constexpr auto medium = OMB_NumberDisplaySlider::Style::medium;
constexpr auto unframed = OMB_ImageParameterButton::Frame::none;
// The top of the row of numbers. The stretch length, 40 high, reaches from here to 188, within the
// panel's 200.
constexpr int numberRow = 148;

bool isOn (const ParameterBinding& parameter)
{
    return parameter.getValue() > 0.5f;
}

// Sets the cursor of the mouse itself, not of a component, so whoever changes it for a drag has to
// put it back.
void showCursor (juce::MouseCursor::StandardCursorType cursor)
{
    juce::Desktop::getInstance().getMainMouseSource().showMouseCursor (cursor);
}
} // namespace

OMB_SampleEditor::OMB_SampleEditor (OMB_EditorInterface& editorToUse)
    : editor (editorToUse),
      factoryButton (editor, Palette::sampler, *Icons::pencil(), {}, OMB_ImageParameterButton::TextSide::left),
      trackButton (editor, Id::samplerKeyFollow, Palette::sampler, *Icons::keyboard(), "track", unframed,
                   HelpTip::samplerKeyTracking),
      loopButton (editor, Id::samplerLoopOn, Palette::sampler, *Icons::loop(), "loop", unframed, HelpTip::loopOn),
      stretchButton (editor, Id::samplerStretchOn, Palette::sampler, *Icons::stretch(), "stretch", unframed,
                     HelpTip::stretchOn),
      start (editor, Id::samplerStart, "start", Palette::accent, medium, HelpTip::sampleStart),
      end (editor, Id::samplerEnd, "end", Palette::accent, medium, HelpTip::sampleEnd),
      loopStart (editor, Id::samplerLoopStart, "start", Palette::accent, medium, HelpTip::loopStart),
      loopEnd (editor, Id::samplerLoopEnd, "end", Palette::accent, medium, HelpTip::loopEnd),
      crossfade (editor, Id::samplerLoopCrossfade, "xfade", Palette::accent, medium, HelpTip::loopCrossfade),
      length (editor, Id::samplerStretchLength, "length", Palette::accent, medium, HelpTip::stretchLength),
      fadeIn (editor, Id::samplerAttack, "in", Palette::envelopeBlue, medium, HelpTip::sampleFadeIn),
      fadeOut (editor, Id::samplerDecay, "out", Palette::envelopeBlue, medium, HelpTip::sampleFadeOut),
      loopOn (editor, Id::samplerLoopOn, [this] (auto&) { modeChanged (loopOn, stretchOn); }),
      stretchOn (editor, Id::samplerStretchOn, [this] (auto&) { modeChanged (stretchOn, loopOn); })
{
    // The bounds below are fixed pixels within this size: the waveform runs from 20 to 400, which
    // leaves 20 on either side.
    setSize (420, 200);

    addWaveform();
    addTopRow();
    addNumbers();

    // Run once here so that the panel opens with the sample and the modes that are already set,
    // rather than after the next change. The children have to be in place by then.
    updateSampleDisplay();
    updateLoopControls();
    updateStretchControls();
}

void OMB_SampleEditor::addWaveform()
{
    // All four layers share one rectangle, so that an x means the same place in the waveform and
    // in each overlay.
    for (auto* layer : std::initializer_list<Component*> { &waveform, &playPosition, &sampleOverlay, &stretchOverlay })
        addAt (*this, *layer, { 20, 40, 380, 86 });

    waveform.addActionListener (this);
}

void OMB_SampleEditor::addTopRow()
{
    addAt (*this, sampleBox, { 20, 10, 164, 20 });
    addAt (*this, factoryButton, { 186, 10, 24, 20 });
    addAt (*this, trackButton, { 214, 10, 56, 20 });
    addAt (*this, loopButton, { 274, 10, 52, 20 });
    addAt (*this, stretchButton, { 330, 10, 70, 20 });

    sampleBox.setTextWhenNothingSelected ("Select Samples Here");
    sampleBox.setTextWhenNoChoicesAvailable ("Import Samples");
    // Only a choice by the user arrives here. The box's show functions change its text without a
    // notification, so showing a sample does not load it again.
    sampleBox.onChange = [this] { sampleMenuChanged(); };

    factoryButton.setVisible (false);
    factoryButton.onClick = [this] { sendActionMessage (Action::showSampleToFactoryDialog); };
    stretchButton.onClick = [this] { stretchClicked(); };
}

void OMB_SampleEditor::addNumbers()
{
    // The snapper outlives this function, so it holds a copy of the id. Only the four points
    // within the sample get one; the crossfade, the fades and the stretch length move freely.
    const auto addPoint = [&] (OMB_NumberDisplaySlider& number, int x, Id id)
    {
        number.setValueSnapper ([this, id] (float dragged) { return snapToZeroCrossing (id, dragged); });
        addAt (*this, number, x, numberRow);
    };

    addPoint (start, 20, Id::samplerStart);
    addPoint (end, 70, Id::samplerEnd);
    addPoint (loopStart, 140, Id::samplerLoopStart);
    addPoint (loopEnd, 190, Id::samplerLoopEnd);
    addAt (*this, crossfade, 240, numberRow);
    addAt (*this, fadeIn, 310, numberRow);
    addAt (*this, fadeOut, 360, numberRow);

    // In stretch mode it stands there alone.
    addAt (*this, length, { 20, numberRow, 66, 40 });
}

void OMB_SampleEditor::paint (juce::Graphics& g)
{
    // The lines separate numbers that stretch mode hides, so they go with them.
    if (isOn (stretchOn))
        return;

    g.setColour (Palette::outline);

    // With numbers starting at 20 and 70, then 140, 190 and 240, then 310 and 360, these two
    // positions fall into the gaps between the three groups.
    for (const auto x : { 124.0f, 296.0f })
        g.drawLine (x, 144.0f, x, 192.0f);
}

// ---- Choosing and importing

void OMB_SampleEditor::sampleMenuChanged()
{
    // An id has a meaning only in the menu it was built with, which the box keeps until its next
    // rebuild.
    const auto& menu = sampleBox.getMenu();
    const auto id = sampleBox.getSelectedId();

    if (const auto* row = menu.findRow (id))
    {
        loadMenuRow (*row);
        sampleOverlay.resetToDefaults();
    }
    else if (id == menu.clearId)
    {
        editor.getLevelManager().clearSampler (true);
        sampleBox.showNoSample ("(No Sample Loaded)");
        sampleOverlay.resetToDefaults();
    }
    else if (id == menu.importId)
    {
        // The box now shows the text of the import item. Putting the sample's name back before the
        // dialog opens leaves it right even if the user cancels.
        updateSampleDisplay();
        chooseFilesToImport();
    }
}

void OMB_SampleEditor::loadMenuRow (const SampleMenu::Row& row)
{
    auto& engine = editor.getLevelManager();
    // A recent row brings the root note of its own record; for the other rows the engine gets
    // storedRootNote in place of a number.
    const auto rootNote = row.isRecent ? row.record.midiNote.getIntValue() : OMB_LevelManagerInterface::storedRootNote;

    // By uuid, as the list may have changed since the menu was built.
    if (! engine.loadSampleByUuid (row.record.uuid, rootNote, false))
    {
        showMissingSample (row.record.uuid);
        return;
    }

    // A row chosen from the recent list is not entered there a second time.
    if (const auto sample = engine.getCurrentSample(); sample != nullptr && ! row.isRecent)
        OMB_PersistentStore::getInstance()->addRecentSample (*sample);

    // Up and Down ask for a preview, Left and Right do not. Taking the request clears it, so that
    // a later choice with the mouse stays silent.
    if (sampleBox.takePreviewRequest())
        engine.previewCurrentSample();
}

void OMB_SampleEditor::chooseFilesToImport()
{
    // The lambda may hold this, since the chooser is a member: it closes with the editor and then
    // never answers.
    chooser.open (
        "Please select the samples you want to load...", juce::File::getSpecialLocation (juce::File::userHomeDirectory),
        SampleChooser::Selection::severalFiles, [this] (const juce::StringArray& paths) { importFiles (paths); });
}

void OMB_SampleEditor::importFiles (const juce::StringArray& paths)
{
    auto& engine = editor.getLevelManager();
    const auto imported = engine.importSampleFiles (paths, false);

    // An import that yields nothing, or a null first entry, leaves the sampler and the overlay as
    // they were. Of several imported samples only the first is loaded.
    if (imported.empty() || imported.front() == nullptr)
        return;

    // The first result, which is not the first path's when that names a folder.
    editor.getSampleManager().setCurrentSample (imported.front());
    engine.loadSampleIntoSampler (imported.front(), false);
    sampleOverlay.resetToDefaults();
}

bool OMB_SampleEditor::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // One match is enough: for "notes.txt" and "kick.WAV" the drag is accepted, as the case of the
    // extension does not matter, and a drop passes on both paths.
    return std::ranges::any_of (
        paths, [] (const juce::String& path)
        { return juce::File::createFileWithoutCheckingPath (path).hasFileExtension ("wav;aiff;aif"); });
}

void OMB_SampleEditor::fileDragEnter (const juce::StringArray&, int, int)
{
    showCursor (juce::MouseCursor::CopyingCursor);
}

void OMB_SampleEditor::fileDragMove (const juce::StringArray&, int, int)
{
    showCursor (juce::MouseCursor::CopyingCursor);
}

void OMB_SampleEditor::fileDragExit (const juce::StringArray&)
{
    showCursor (juce::MouseCursor::NormalCursor);
}

void OMB_SampleEditor::filesDropped (const juce::StringArray& paths, int, int)
{
    // A drop ends the drag without a call of fileDragExit, so the cursor has to be restored here
    // too.
    showCursor (juce::MouseCursor::NormalCursor);
    importFiles (paths);
}

// ---- Showing the sample

void OMB_SampleEditor::actionListenerCallback (const juce::String& action)
{
    if (action == Action::loadSampleIndex)
        updateSampleDisplay();
}

void OMB_SampleEditor::updateSampleDisplay()
{
    const auto sample = editor.getLevelManager().getCurrentSample();

    // A missing sample counts only while none is loaded. It is shown by name, so that it can be
    // told from an empty sampler.
    if (const auto& samples = editor.getSampleManager(); sample == nullptr && samples.isSampleMissing())
    {
        showMissingSample (samples.getMissingSampleUuid());
        return;
    }

    sampleOverlay.setVisible (sample != nullptr);
    factoryButton.setVisible (sample != nullptr);

    if (sample != nullptr)
    {
        waveform.setSample (sample);
        sampleBox.showSample (sample->getInfo());
    }
    else
    {
        waveform.clearThumbnail();
        sampleBox.showNoSample (" (no sample loaded) ");
    }
}

void OMB_SampleEditor::showMissingSample (const juce::String& uuid)
{
    // A preset can name a sample that the library has never held. It is relocated by that uuid all the same.
    auto record = editor.getSampleManager().getSampleInfoByUuid (uuid);
    record.uuid = uuid;

    sampleOverlay.setVisible (false);
    waveform.showMissingSample (record);
    sampleBox.showMissingSample (record);
}

// ---- Looping and stretching

void OMB_SampleEditor::stretchClicked()
{
    // Only switching on resets the length; switching off leaves the user's value alone.
    const auto isStretching = stretchButton.getToggleState();
    stretchOn.setValue (isStretching ? 1.0f : 0.0f);

    // The default is the sample's own length.
    if (isStretching)
        ParameterBinding (editor, Id::samplerStretchLength).resetToDefault();
}

// The mode that was changed last wins: with looping on, switching stretch on sets the loop
// parameter to 0. If that leads to another call for the loop, its first test fails, so the two
// cannot switch each other off in turn.
void OMB_SampleEditor::modeChanged (const ParameterBinding& changed, ParameterBinding& other)
{
    if (isOn (changed) && isOn (other))
        other.setValue (0.0f);

    updateLoopControls();
    updateStretchControls();
}

void OMB_SampleEditor::updateLoopControls()
{
    const auto isLooping = loopOn.getValue() != 0.0f;

    // Without a loop these numbers keep their place but let clicks through. The second flag does
    // the same for their child components.
    for (auto* number : { &loopStart, &loopEnd, &crossfade })
    {
        number->setFade (isLooping ? 0.0f : 1.0f);
        number->setInterceptsMouseClicks (isLooping, isLooping);
    }
}

void OMB_SampleEditor::updateStretchControls()
{
    const auto isStretching = isOn (stretchOn);
    // The length lies over the place of the start number, so the two must never be visible
    // together.
    length.setVisible (isStretching);

    for (auto* number : { &start, &end, &loopStart, &loopEnd, &crossfade, &fadeIn, &fadeOut })
        number->setVisible (! isStretching);

    // The dividing lines belong to this component's own paint, which has to run again when the
    // mode changes.
    repaint();
}

float OMB_SampleEditor::snapToZeroCrossing (Id id, float dragged) const
{
    const auto* sample = waveform.getSample();

    // Without a sample there are no crossings to snap to, so the number follows the drag as it is.
    if (sample == nullptr)
        return dragged;

    const auto previous = editor.getParameterManager().getParameter (id).getValue();
    return OMB_AudioAnalyzer::snapToZeroCrossing (sample->zeroCrossingPositions, previous, dragged);
}
