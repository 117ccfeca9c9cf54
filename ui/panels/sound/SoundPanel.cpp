/*
 * Switches between three pages stacked at the same spot and keeps the choice in the model manager.
 * Messages from the tab strip are taken as tab names and lead through showSubPanel to either a
 * cross-fade or an instant switch. The sampler page reports to the same callback, which hands its
 * dialog request on to this panel's own listeners.
 */
#include "ui/panels/sound/SoundPanel.h"

#include "core/settings/ModelManager.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Fade.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
constexpr int tabStripHeight = 60;
// A page 380 pixels high, such as OMB_SubPanel, placed at 60 ends exactly here, which leaves 150
// of the panel's 590 pixels for the lower strip.
constexpr int lowerStripY = 440;

constexpr int fadeInMilliseconds = 300;
constexpr int fadeOutMilliseconds = 200;
constexpr double fadeStartSpeed = 0.3;
} // namespace

OMB_SoundPanel::OMB_SoundPanel (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    setSize (420, 590);

    addAt (*this, tabStrip, 150, 0);
    tabStrip.addActionListener (this);

    for (const auto& page : pages)
    {
        page.panel->setTopLeftPosition (0, tabStripHeight);
        addChildComponent (page.panel);
    }

    samplerPanel.addActionListener (this);
    addAt (*this, lowerPanel, 0, lowerStripY);
    restoreSubPanel();
}

void OMB_SoundPanel::restoreSubPanel()
{
    const auto name = editor.getModelManager().getValue (RunTimeSetting::soundTab);
    tabStrip.selectTab (name);
    showSubPanel (name, false);
}

void OMB_SoundPanel::showSubPanel (const juce::String& name, bool animate)
{
    editor.getModelManager().setValue (RunTimeSetting::soundTab, name);

    const auto chosen = std::ranges::find (pages, name, &Page::tabName);

    if (chosen == pages.end())
        return;

    // Off the screen there is no picture to fade, and the pages themselves would stay visible.
    if (animate && isShowing())
    {
        crossfadeTo (*chosen);
        return;
    }

    for (const auto& page : pages)
    {
        // A fade still running would go on changing the page's opacity, so it is stopped before
        // the alpha is reset.
        getAnimator().cancelAnimation (page.panel, false);
        page.panel->setAlpha (1.0f);
        page.panel->setVisible (page.panel == chosen->panel);
    }
}

void OMB_SoundPanel::crossfadeTo (const Page& chosen)
{
    chosen.panel->setAlpha (0.5f);
    fadeByProxy (*chosen.panel, 1.0f, fadeInMilliseconds, fadeStartSpeed);

    // Fading out a page that is already hidden would flash its picture.
    for (const auto& page : pages)
        if (page.panel != chosen.panel && (page.panel->isVisible() || getAnimator().isAnimating (page.panel)))
            fadeByProxy (*page.panel, 0.0f, fadeOutMilliseconds,
                         chosen.tabName == SoundTab::dovix ? 0.0 : fadeStartSpeed);
}

void OMB_SoundPanel::actionListenerCallback (const juce::String& message)
{
    // Tested first, because whatever reaches the else branch is stored as the chosen tab, even a
    // name that matches no page.
    if (message.contains (Action::showSampleToFactoryDialog))
        sendActionMessage (message);
    else
        showSubPanel (message, true);
}

void OMB_SoundPanel::paint (juce::Graphics& g)
{
    PanelFrame::fillSplitBackground (g, getLocalBounds());
    PanelFrame::drawOutline (g, getLocalBounds());
    // These two lines take the colour that PanelFrame leaves set, so they must come before the
    // caption's setColour.
    g.fillRect (0, tabStripHeight - 1, getWidth(), 1);
    g.fillRect (0, lowerStripY, getWidth(), 1);

    g.setColour (Palette::caption);
    g.setFont (Fonts::getCircularFont20());
    g.drawFittedText ("sound", 20, 20, 60, 20, juce::Justification::left, 1);
}
