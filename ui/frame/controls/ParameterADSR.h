#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/controls/EnvelopeShape.h"
#include "ui/frame/controls/FeedbackDot.h"
#include "ui/frame/controls/ParameterBinding.h"

using EnvelopeNoteFeedback = FeedbackDot;

/** An envelope as a curve with four handles, and a dot that follows the note. Its owner registers it with the editor.
 */
class OMB_ParameterADSR : public juce::Component, public PollingView, private juce::AsyncUpdater
{
public:
    OMB_ParameterADSR (OMB_EditorInterface&, juce::Colour, ParameterId attack, ParameterId decay, ParameterId sustain,
                       ParameterId release, OMB_ModuleId envelope);

    void setCurveOpacity (float);

    /** An inactive editor draws neither its fill nor its handles. */
    void setActive (bool);

private:
    using Handle = EnvelopeShape::Handle;

    ParameterBinding bind (Handle, ParameterId);

    void poll() override;
    void handleAsyncUpdate() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    OMB_EditorInterface& editor;
    const OMB_ModuleId moduleId;
    const juce::Colour colour;
    float curveOpacity = 1.0f;
    bool isActive = true;

    EnvelopeShape shape;
    std::optional<Handle> draggedHandle;
    EnvelopeNoteFeedback feedback { colour };
    std::array<ParameterBinding, EnvelopeShape::handles.size()> bindings;
};
