#pragma once

#include "ui/frame/style/Icons.h"

/** The product's wordmark as a button, which looks the same under the mouse. */
class OMB_LogoButton : public juce::TextButton
{
public:
    /** It places itself, since the top bar and the welcome panel show it at the same spot. */
    OMB_LogoButton();

    void paintButton (juce::Graphics&, bool, bool) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}

private:
    const Icon logo;
};
