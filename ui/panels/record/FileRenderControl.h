#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "library/recording/AudioFileRender.h"
#include "ui/frame/controls/SimpleButtons.h"
#include "ui/panels/record/AnimatedRecordButton.h"
#include "ui/panels/record/DraggableWaveFile.h"

/** Arms the recorder, and offers the finished take to be dragged out of the window. Message thread only.

    What it shows follows the recorder's messages, never the clicks.
*/
class VDFileRenderControl : public juce::Component, private OMB_MessageListener
{
public:
    explicit VDFileRenderControl (OMB_EditorInterface&);

    juce::String getStatusText() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void onMessage (const OMB_Message&) override;
    void showState (RecordState);
    void showTakeControls (bool);

    OMB_AudioFileRender& recorder;

    VDAnimatedRecordButton recordButton;
    VDDraggableWaveFile dragArea;
    OMB_ImageButton clearButton;
    TakeProblem problem = TakeProblem::none;

    const MessageSubscription recorderMessages;

    JUCE_DECLARE_NON_COPYABLE (VDFileRenderControl)
};
