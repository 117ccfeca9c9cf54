#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "ui/browser/presets/PresetListBox.h"
#include "ui/browser/presets/PresetTagCloud.h"
#include "ui/frame/controls/SimpleButtons.h"

/** Fades whatever lies behind it into a colour, from the top down. It takes no clicks. */
class OMB_GradientMask : public juce::Component
{
public:
    explicit OMB_GradientMask (juce::Colour);

    void paint (juce::Graphics&) override;

private:
    const juce::Colour colour;
};

/** The panel that drops from the preset's name: the tags, above the presets that they let through. Message thread only.

    It keeps nothing itself. The filter and the current preset are the preset manager's, and it follows them.
*/
class OMB_PresetBrowserDialog : public juce::Component,
                                public juce::ActionBroadcaster,
                                private juce::ActionListener,
                                private OMB_MessageListener
{
public:
    explicit OMB_PresetBrowserDialog (OMB_EditorInterface&);
    ~OMB_PresetBrowserDialog() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void addTagsAndList();
    void addButtons();

    void actionListenerCallback (const juce::String& action) override;
    void onMessage (const OMB_Message&) override;
    void rebuild();

    OMB_EditorInterface& editor;

    OMB_PresetTagCloud tagCloud { editor };
    juce::Viewport tagViewport { "TOP" };
    OMB_PresetListBox presetList { editor };
    OMB_GradientMask gradientMask { Palette::strip };
    OMB_ImageTextButton morePacksButton { "More Brontal packs", Palette::outline, Palette::text };
    OMB_ImageButton newPackButton, importButton;

    const MessageSubscription presetMessages, packMessages;

    JUCE_DECLARE_NON_COPYABLE (OMB_PresetBrowserDialog)
};
