#pragma once

#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/HelpTipClient.h"

/** One choice of a selector: a disc while it is chosen, otherwise a ring. */
class OMB_PitchSelectorButton : public UnfocusedButton, public HelpTipClient
{
public:
    OMB_PitchSelectorButton (OMB_EditorInterface&, const juce::String& label);

    /** Draws the ring in the colour of the disc. */
    void setHighlighted (bool);
    bool isHighlighted() const noexcept { return highlighted; }

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;
    void drawLabel (juce::Graphics&) const;

    bool highlighted = false;
};

/** Round buttons of which one is chosen and one can be highlighted. Their meaning is the owner's. */
class NoteSelector : public juce::Component
{
public:
    void setHelpTip (HelpTip);

    /** 0 while no button is on. */
    int getSelectedIndex() const;

    /** None of these tells the listeners. An index without a button does nothing. */
    void clearSelection();
    void select (int index);
    void highlight (int index);

protected:
    NoteSelector (int width, int height, int radioGroup);

    /** Where a selector maps indices that it has no button for onto one that it has. */
    virtual int toButtonIndex (int index) const { return index; }

    void addButton (OMB_EditorInterface&, const juce::String& label, juce::Point<int> position);

private:
    /** Also for the button that was on already. */
    virtual void buttonChosen (int index) = 0;

    const int radioGroup;
    juce::OwnedArray<OMB_PitchSelectorButton> buttons;
};

/** The twelve pitch classes, laid out as an octave of a keyboard. */
class OMB_PitchSelectorComponent : public NoteSelector
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void pitchSelected (int pitchClass) = 0;
    };

    explicit OMB_PitchSelectorComponent (OMB_EditorInterface&);

    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }

private:
    void buttonChosen (int index) override;

    juce::Array<Listener*> listeners;
};

/** The octaves in a row, from 0. */
class OMB_OctaveSelectorComponent : public NoteSelector
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void octaveSelected (int octave) = 0;
    };

    static constexpr int highestOctave = 6;

    explicit OMB_OctaveSelectorComponent (OMB_EditorInterface&);

    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }

private:
    /** The highest octaves all show as the last button. */
    int toButtonIndex (int index) const override { return std::min (index, highestOctave); }
    void buttonChosen (int index) override;

    juce::Array<Listener*> listeners;
};
