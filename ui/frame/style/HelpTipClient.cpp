/*
 * Shows and hides a tip through a listener that is attached to the component for the client's
 * whole life. The destructor still uses the component, so the component must outlive the client.
 */
#include "ui/frame/style/HelpTipClient.h"

#include "ui/frame/EditorInterface.h"

HelpTipClient::HelpTipClient (OMB_EditorInterface& editor, juce::Component& component, HelpTip tip)
    : hover (editor, component, tip)
{
    // With false, events from the component's children are not passed on.
    component.addMouseListener (&hover, false);
}

HelpTipClient::~HelpTipClient()
{
    hover.component.removeMouseListener (&hover);
}

HelpTipClient::Hover::Hover (OMB_EditorInterface& editorToUse, juce::Component& watched, HelpTip initialTip)
    : editor (editorToUse), component (watched), tip (initialTip)
{
}

void HelpTipClient::Hover::mouseEnter (const juce::MouseEvent&)
{
    if (tip == HelpTip::none)
        editor.hideHelpTip();
    else
        editor.showHelpTip (tip);
}

void HelpTipClient::Hover::mouseExit (const juce::MouseEvent&)
{
    editor.hideHelpTip();
}
