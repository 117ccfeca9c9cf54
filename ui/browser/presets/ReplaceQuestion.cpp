#include "ui/browser/presets/ReplaceQuestion.h"

#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
constexpr int margin = 20;
constexpr int rowHeight = 30;
constexpr int lineGap = 8;
constexpr int maxQuestionLines = 3;

void setUpLine (juce::Label& line, const juce::Font& font, juce::Colour colour)
{
    line.setFont (font);
    line.setColour (juce::Label::textColourId, colour);
    line.setJustificationType (juce::Justification::topLeft);
    line.setBorderSize ({});
    line.setMinimumHorizontalScale (1.0f);
    line.setInterceptsMouseClicks (false, false);
}
} // namespace

ReplaceQuestion::ReplaceQuestion()
{
    setVisible (false);
    setWantsKeyboardFocus (true);

    setUpLine (question, Fonts::getCircularFont16(), Palette::caption);
    setUpLine (consequence, Fonts::getCircularFont14(), Palette::text);
    consequence.setText ("The sound you hear takes its place.", juce::dontSendNotification);

    noButton.setOnColours ({ juce::Colours::transparentBlack, Palette::inactive, Palette::inactive });
    noButton.onClick = [this] { answer (onNo); };
    yesButton.onClick = [this] { answer (onYes); };

    for (auto* child : std::initializer_list<juce::Component*> { &question, &consequence, &noButton, &yesButton })
        addAndMakeVisible (child);
}

void ReplaceQuestion::ask (const juce::String& presetName, const juce::String& bankLabel)
{
    question.setText ("Replace the preset \"" + presetName + "\" in " + bankLabel + "?", juce::dontSendNotification);
    resized();
    setVisible (true);
    toFront (false);
    grabKeyboardFocus();
}

void ReplaceQuestion::answer (const std::function<void()>& then)
{
    setVisible (false);

    if (then)
        then();
}

bool ReplaceQuestion::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;

    answer (onNo);
    return true;
}

void ReplaceQuestion::paint (juce::Graphics& g)
{
    g.setColour (Palette::strip);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);
    PanelFrame::drawOutline (g, getLocalBounds(), Palette::outline);
}

void ReplaceQuestion::resized()
{
    auto content = getLocalBounds().reduced (margin);
    const auto buttons = content.removeFromBottom (rowHeight);

    // A long name and bank take more lines, laid out as the label lays them out, and what follows from a yes comes
    // just below.
    juce::GlyphArrangement lines;
    lines.addFittedText (question.getFont(), question.getText(), 0.0f, 0.0f, static_cast<float> (content.getWidth()),
                         static_cast<float> (content.getHeight()), juce::Justification::topLeft, maxQuestionLines,
                         1.0f);
    const auto height = std::ceil (lines.getBoundingBox (0, -1, true).getBottom());
    question.setBounds (content.removeFromTop (static_cast<int> (height) + 2));
    consequence.setBounds (content.withTrimmedTop (lineGap));

    noButton.setBounds (buttons.withWidth (60));
    yesButton.setBounds (noButton.getBounds().translated (70, 0));
}
