#pragma once

#include "ui/frame/Mixins.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/controls/PopupDisplayComponent.h"
#include "ui/frame/style/HelpTipClient.h"

/** What every knob, bar and draggable number does, without a look.

    It moves its parameter's normalised value in steps of 0.001, brackets each edit for the host, and
    returns to the default on a double-click. It follows the parameter, except while the mouse holds it.
*/
class BoundSlider : public juce::Slider, public HelpTipClient, public OMB_FadingComponent
{
public:
    enum class Bubble
    {
        none,
        shown
    };

    using ValueSnapper = std::function<float (float normalised)>;

    /** Has the last word on every value that is written. The slider itself stays where the mouse is. */
    void setValueSnapper (ValueSnapper snapper) { valueSnapper = std::move (snapper); }

    void setBubbleAbove();

protected:
    BoundSlider (OMB_EditorInterface&, ParameterId, SliderStyle, Bubble, HelpTip);

    const OMB_Parameter& getParameter() const noexcept { return binding.getParameter(); }

    virtual bool showsBubbleFor (const juce::MouseEvent&) const { return true; }
    virtual juce::String getBubbleCaption() const;
    virtual juce::String getBubbleText();

    /** The filled part of a bar from its left or lower end, and the handle at the end of that. */
    struct Bar
    {
        juce::Rectangle<float> fill, handle;
    };

    static constexpr int handleThickness = 4;
    Bar getBar() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void fadeChanged() override { repaint(); }

    // Overrides rather than callbacks: a slider that is deleted in mid-drag still calls its onDragEnd.
    void valueChanged() override;
    void startedDragging() override { binding.beginGesture(); }
    void stoppedDragging() override { binding.endGesture(); }

    void parameterChanged (float normalised);

    ValueSnapper valueSnapper;
    std::optional<OMB_PopupDisplayComponent> bubble;
    ParameterBinding binding;
};
