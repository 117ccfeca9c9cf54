#include "ui/browser/samples/NoteSelectors.h"

#include "core/common/Notes.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int buttonSize = 20, buttonSpacing = 25, selectorWidth = 200, whiteKeysTop = 24;
constexpr int pitchRadioGroup = 8619, octaveRadioGroup = 58943;
} // namespace

OMB_PitchSelectorButton::OMB_PitchSelectorButton (OMB_EditorInterface& editor, const juce::String& label)
    : UnfocusedButton (label), HelpTipClient (editor, *this)
{
    setClickingTogglesState (true);
}

void OMB_PitchSelectorButton::setHighlighted (bool shouldBeHighlighted)
{
    highlighted = shouldBeHighlighted;
    repaint();
}

void OMB_PitchSelectorButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto brightening = isPressed ? 0.16f : isHovered ? 0.08f : 0.0f;

    if (getToggleState())
    {
        g.setColour (Palette::sampler.brighter (brightening));
        g.fillEllipse (bounds);
        g.setColour (juce::Colours::black);
    }
    else
    {
        // A thin ring needs more than a disc does to show the same change.
        g.setColour ((highlighted ? Palette::sampler : Palette::text).brighter (3.0f * brightening));
        g.drawEllipse (bounds.reduced (0.5f), 1.0f);
    }

    drawLabel (g);
}

void OMB_PitchSelectorButton::drawLabel (juce::Graphics& g) const
{
    const auto letter = getButtonText().removeCharacters ("#");
    auto area = getLocalBounds();

    if (letter != getButtonText())
    {
        g.setFont (Fonts::getCircularFont7());
        g.drawFittedText ("#", area.translated (11, 4), juce::Justification::topLeft, 1);
        area.removeFromRight (3);
    }

    // Letters without an ascender would look low in the ring.
    area.removeFromBottom (letter.containsAnyOf ("cea") ? 2 : letter == "g" ? 4 : 0);

    g.setFont (Fonts::getCircularFont14());
    g.drawFittedText (letter, area, juce::Justification::centred, 1);
}

NoteSelector::NoteSelector (int width, int height, int radioGroupId) : radioGroup (radioGroupId)
{
    setSize (width, height);
    setInterceptsMouseClicks (false, true);
}

void NoteSelector::addButton (OMB_EditorInterface& editor, const juce::String& label, juce::Point<int> position)
{
    const auto index = buttons.size();
    auto& button = *buttons.add (std::make_unique<OMB_PitchSelectorButton> (editor, label));

    button.setRadioGroupId (radioGroup, juce::dontSendNotification);
    button.setBounds (position.x, position.y, buttonSize, buttonSize);
    button.onClick = [this, index]
    {
        // The button that the radio group switches off counts as clicked too.
        if (buttons[index]->getToggleState())
            buttonChosen (index);
    };

    addAndMakeVisible (button);
}

void NoteSelector::setHelpTip (HelpTip tip)
{
    for (auto* button : buttons)
        button->setHelpTip (tip);
}

int NoteSelector::getSelectedIndex() const
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getToggleState())
            return i;

    return 0;
}

void NoteSelector::clearSelection()
{
    for (auto* button : buttons)
    {
        button->setToggleState (false, juce::dontSendNotification);
        button->setHighlighted (false);
    }
}

void NoteSelector::select (int index)
{
    if (auto* button = buttons[toButtonIndex (index)])
        button->setToggleState (true, juce::dontSendNotification);
}

void NoteSelector::highlight (int index)
{
    if (auto* button = buttons[toButtonIndex (index)])
        button->setHighlighted (true);
}

OMB_PitchSelectorComponent::OMB_PitchSelectorComponent (OMB_EditorInterface& editor)
    : NoteSelector (selectorWidth, whiteKeysTop + buttonSize, pitchRadioGroup)
{
    auto whiteKeyX = -buttonSpacing;

    for (int pitchClass = 0; pitchClass < notesPerOctave; ++pitchClass)
    {
        if (const auto name = getNoteName (pitchClass); name.containsChar ('#'))
        {
            addButton (editor, name, { whiteKeyX + buttonSpacing / 2, 0 });
        }
        else
        {
            whiteKeyX += buttonSpacing;
            addButton (editor, name, { whiteKeyX, whiteKeysTop });
        }
    }
}

void OMB_PitchSelectorComponent::buttonChosen (int index)
{
    for (auto* listener : listeners)
        listener->pitchSelected (index);
}

OMB_OctaveSelectorComponent::OMB_OctaveSelectorComponent (OMB_EditorInterface& editor)
    : NoteSelector (selectorWidth, buttonSize, octaveRadioGroup)
{
    for (int octave = 0; octave <= highestOctave; ++octave)
        addButton (editor, juce::String (octave), { octave * buttonSpacing, 0 });
}

void OMB_OctaveSelectorComponent::buttonChosen (int index)
{
    for (auto* listener : listeners)
        listener->octaveSelected (index);
}
