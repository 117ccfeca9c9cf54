#pragma once

#include "ui/browser/Dialog.h"

/** Takes the place of a dialog's controls to ask whether another preset's file may be replaced. Message thread only.

    Only "yes" replaces it. "no" and Escape hide the question again, with the dialog as the user left it.
*/
class ReplaceQuestion : public juce::Component
{
public:
    ReplaceQuestion();

    /** Shows the question about the preset of that name, in the bank of that label, and takes the keyboard. */
    void ask (const juce::String& presetName, const juce::String& bankLabel);

    bool isAsking() const { return isVisible(); }

    /** Each is called once the question is hidden. */
    std::function<void()> onYes, onNo;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void answer (const std::function<void()>& then);

    juce::Label question { "question" }, consequence { "consequence" };

    // "no" is where "save" was, so that a second click on that spot keeps the other preset.
    OMB_Button noButton { "no" };
    AccentButton yesButton { "yes" };
};
