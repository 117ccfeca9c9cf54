#pragma once

#include "ui/frame/controls/Button.h"
#include "ui/frame/style/Icons.h"
#include "ui/frame/style/LookAndFeel.h"

/** The look of a dialog's combo box: an outline that answers the mouse, and a small arrow. */
class OMB_BankComboboxLnf : public LookAndFeel_OMB
{
public:
    OMB_BankComboboxLnf();

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int, int, int, int,
                       juce::ComboBox&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;

private:
    const Icon arrow;
};

/** A combo box in that look. */
class DialogComboBox : public juce::ComboBox
{
public:
    explicit DialogComboBox (const juce::String& name = {});
    ~DialogComboBox() override;

    /** One item for each name that is not empty, and none of them selected. */
    void setChoices (const juce::StringArray& names);

    /** Does nothing when no item has that name. */
    void select (const juce::String& name);

private:
    OMB_BankComboboxLnf look;
};

/** A dialog's one line of text. */
class DialogTextField : public juce::TextEditor
{
public:
    DialogTextField();
};

/** A push button in black on yellow, for what the user has most likely come to do. */
class AccentButton : public OMB_Button
{
public:
    explicit AccentButton (const juce::String& text);
};

/** A box on a dimmed backdrop that covers the whole editor. A click on the backdrop asks the main window to close it.

    Children are placed in the editor's coordinates. Message thread only.
*/
class Dialog : public juce::Component, public juce::ActionBroadcaster
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    struct Frame
    {
        juce::Rectangle<int> box;
        float cornerSize;
        juce::Colour outline, backdrop;
        int backdropTop = 0;
    };

    explicit Dialog (const Frame&);

    void close();

private:
    const Frame frame;
};
