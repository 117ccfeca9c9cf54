/*
 * Passes clicks to the recorder and shows what the recorder reports back. A click only calls
 * toggleRecording() or cancel(); the messages that follow reach onMessage(), which sets the
 * problem, the button's state, the file to drag and the visibility of the take's controls. The
 * record button holds the current state, and paint() and getStatusText() read it from there.
 */
#include "ui/panels/record/FileRenderControl.h"

#include "icons/cassette.h"
#include "icons/clear.h"
#include "library/recording/AudioFileRender.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

// The subscription is the last member, so it is made after the controls that onMessage() uses and
// destroyed before them.
VDFileRenderControl::VDFileRenderControl (OMB_EditorInterface& editor)
    : recorder (editor.getAudioFileRender()), recordButton (editor, Palette::record, *Icons::cassette(), "Arm"),
      clearButton (*Icons::clear(), "Clear", Palette::text, OMB_ImageButton::Scaling::fit),
      recorderMessages (recorder, *this, Delivery::asynchronous)
{
    recordButton.setTooltip ("Record Sample");
    recordButton.onClick = [this] { recorder.toggleRecording(); };
    clearButton.onClick = [this] { recorder.cancel(); };

    addAndMakeVisible (recordButton);
    // Added hidden, until showTakeControls() shows them. The order sets who gets the mouse: the
    // drag area lies over the record button, and the clear button over the drag area.
    addChildComponent (dragArea);
    addChildComponent (clearButton);

    // The recorder carries on while the editor is closed.
    if (recorder.isArmed())
        showState (recorder.isRecordingSound() ? RecordState::recording : RecordState::armed);
}

juce::String VDFileRenderControl::getStatusText() const
{
    // Short enough to fit beside the file icon and before the clear button.
    const auto problemText = [this]() -> juce::String
    {
        // The value comes from a cast of a message's number, so one that matches no case falls
        // through to the empty string.
        switch (problem)
        {
            case TakeProblem::diskFull: return "Disk Full";
            case TakeProblem::diskTooSlow: return "Disk Slow";
            case TakeProblem::tooLong: return "Too Long";
            case TakeProblem::cannotMakeFile: return "Can't Write";
            case TakeProblem::none: break;
        }

        return {};
    }();

    // A problem replaces the usual text only when idle or written. A take that was kept in part
    // can still be dragged while its problem is shown.
    switch (recordButton.getRecordState())
    {
        case RecordState::armed: return "Waiting...";
        case RecordState::recording: return "Recording";
        case RecordState::written: return problemText.isNotEmpty() ? problemText : "Drag File";
        default: return problemText.isNotEmpty() ? problemText : "Sample";
    }
}

void VDFileRenderControl::paint (juce::Graphics& g)
{
    constexpr int fileIconRoom = 16;
    // When visible, the drag area takes the mouse from the button beneath it, so both have to be
    // asked.
    const auto isHovered = recordButton.isOver() || dragArea.isMouseOverOrDragging();
    juce::Rectangle textArea (20, 0, 106, 30);

    g.setColour (Palette::background);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);

    if (recordButton.getRecordState() == RecordState::written)
    {
        g.setColour (Palette::surfaceShade (Palette::strip, isHovered, false));
        g.fillRoundedRectangle (getLocalBounds().withLeft (10).reduced (0, 5).toFloat(), PanelFrame::cornerSize);
        // The button starts at x = 4 and its file icon ends 26 further on, at 30. The shift moves
        // the text from 20 to 36, clear of the icon.
        textArea.translate (fileIconRoom, 0);
    }

    g.setColour (Palette::textShade (Palette::text, isHovered, false));
    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText (getStatusText(), textArea, juce::Justification::centredLeft, 1);
}

void VDFileRenderControl::resized()
{
    recordButton.setBounds (4, 0, getWidth(), 30);
    dragArea.setBounds (10, 5, getWidth(), 30);
    clearButton.setBounds (getWidth() - 16, 9, 12, 12);
}

void VDFileRenderControl::onMessage (const OMB_Message& message)
{
    // A take that the disk cut short or that lost audio on the way is kept as far as it went, and the user is told
    // why; so is a take that could not be made at all.
    problem = TakeProblem::none;

    // The two messages carry their values in opposite order: a disarmed one has the problem first
    // and the path second, a written one the path first. The problem is set before showState()
    // asks for the repaint that shows it.
    if (message.type == MessageType::recordingDisarmed)
        problem = static_cast<TakeProblem> ((int) message.values[0]);
    else if (message.type == MessageType::recordingWritten)
        problem = static_cast<TakeProblem> ((int) message.values[1]);

    switch (message.type)
    {
        // Neither of these two touches the take's controls, so an earlier file stays on offer
        // while the next take waits or runs.
        case MessageType::recordingArmed: showState (RecordState::armed); break;
        case MessageType::recordingStarted: showState (RecordState::recording); break;

        case MessageType::recordingDisarmed:
            // A take dropped while it waited gives the floor back to the finished one before it.
            if (const auto offered = message.values[1].toString();
                juce::File::isAbsolutePath (offered) && juce::File (offered).existsAsFile())
            {
                // The path has just passed the same test that setFile() makes, so it does replace
                // the previous file.
                dragArea.setFile (offered);
                showTakeControls (true);
                showState (RecordState::written);
                break;
            }

            showTakeControls (false);
            showState (RecordState::idle);
            break;

        case MessageType::recordingWritten:
            dragArea.setFile (message.values[0]);
            showTakeControls (true);
            showState (RecordState::written);
            break;

        default: break;
    }
}

void VDFileRenderControl::showState (RecordState state)
{
    recordButton.setRecordState (state);
    // The button repaints only itself, while the text and the strip behind it depend on the state
    // as well.
    repaint();
}

void VDFileRenderControl::showTakeControls (bool show)
{
    dragArea.setVisible (show);
    clearButton.setVisible (show);
}
