#pragma once

#include "ui/frame/style/HelpTip.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_EditorInterface;

/** Shows a help tip while the mouse is over a component, and hides it when the mouse leaves.

    It listens to the mouse itself, so the component overrides nothing. Use it as a member, or as a base class named
    after the component base. Without a tip it clears the help label, which is what a panel's bare area wants.
*/
class HelpTipClient
{
public:
    HelpTipClient (OMB_EditorInterface&, juce::Component&, HelpTip = HelpTip::none);
    ~HelpTipClient();

    /** Takes effect when the mouse next enters. */
    void setHelpTip (HelpTip newTip) noexcept { hover.tip = newTip; }

private:
    struct Hover : juce::MouseListener
    {
        Hover (OMB_EditorInterface&, juce::Component&, HelpTip);

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;

        OMB_EditorInterface& editor;
        juce::Component& component;
        HelpTip tip;
    };

    Hover hover;

    JUCE_DECLARE_NON_COPYABLE (HelpTipClient)
};
