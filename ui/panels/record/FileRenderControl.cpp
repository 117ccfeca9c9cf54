#include "ui/panels/record/FileRenderControl.h"

#include "icons/cassette.h"
#include "icons/clear.h"
#include "library/recording/AudioFileRender.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

VDFileRenderControl::VDFileRenderControl (OMB_EditorInterface& editor)
    : recorder (editor.getAudioFileRender()), recordButton (editor, Palette::record, *Icons::cassette(), "Arm"),
      clearButton (*Icons::clear(), "Clear", Palette::text, OMB_ImageButton::Scaling::fit),
      recorderMessages (recorder, *this, Delivery::asynchronous)
{
    recordButton.setTooltip ("Record Sample");
    recordButton.onClick = [this] { recorder.toggleRecording(); };
    clearButton.onClick = [this] { recorder.cancel(); };

    addAndMakeVisible (recordButton);
    addChildComponent (dragArea);
    addChildComponent (clearButton);

    // The recorder carries on while the editor is closed.
    if (recorder.isArmed())
        showState (recorder.isWriting() ? RecordState::recording : RecordState::armed);
}

juce::String VDFileRenderControl::getStatusText() const
{
    switch (recordButton.getRecordState())
    {
        case RecordState::armed: return "Waiting...";
        case RecordState::recording: return "Recording";
        case RecordState::written: return diskFilled ? "Disk Full" : "Drag File";
        default: return diskFilled ? "Disk Full" : "Sample";
    }
}

void VDFileRenderControl::paint (juce::Graphics& g)
{
    constexpr int fileIconRoom = 16;
    const auto isHovered = recordButton.isOver() || dragArea.isMouseOverOrDragging();
    juce::Rectangle textArea (20, 0, 106, 30);

    g.setColour (Palette::background);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);

    if (recordButton.getRecordState() == RecordState::written)
    {
        g.setColour (Palette::surfaceShade (Palette::strip, isHovered, false));
        g.fillRoundedRectangle (getLocalBounds().withLeft (10).reduced (0, 5).toFloat(), PanelFrame::cornerSize);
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
    // The take that a full disk cut short is kept as far as it went, and the user is told why it is short.
    diskFilled = (message.type == MessageType::recordingDisarmed && (bool) message.values[0])
                 || (message.type == MessageType::recordingWritten && (bool) message.values[1]);

    switch (message.type)
    {
        case MessageType::recordingArmed: showState (RecordState::armed); break;
        case MessageType::recordingStarted: showState (RecordState::recording); break;

        case MessageType::recordingDisarmed:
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
    repaint();
}

void VDFileRenderControl::showTakeControls (bool show)
{
    dragArea.setVisible (show);
    clearButton.setVisible (show);
}
