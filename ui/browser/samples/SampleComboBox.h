#pragma once

#include "ui/browser/samples/SampleMenu.h"
#include "ui/frame/style/Icons.h"
#include "ui/frame/style/LookAndFeel.h"

class OMB_EditorInterface;

/** A combo box without a box: an orange arrow, and orange text beside it. */
class OMB_SampleComboboxLnF : public LookAndFeel_OMB
{
public:
    OMB_SampleComboboxLnF();

    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override {}
    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::BorderSize<int> getLabelBorderSize (juce::Label&) override { return { 0, 20, 0, 0 }; }

private:
    const Icon arrow;
};

/** Names the sampler's sample, and offers the library in a menu and to the arrow keys. Its owner acts on the choice.

    The menu is built only when it is opened or stepped through, so a preset change never pays for a large library.
*/
class OMB_SampleComboBox : public juce::ComboBox
{
public:
    OMB_SampleComboBox (OMB_EditorInterface&, const juce::String& name);
    ~OMB_SampleComboBox() override;

    /** None of these counts as a choice. */
    void showSample (const OMB_SampleInfo&);
    void showMissingSample (const OMB_SampleInfo&);
    void showNoSample (const juce::String& text);

    void rebuildMenu();

    /** Tells what the selected id stands for. */
    const SampleMenu& getMenu() const noexcept { return menu; }

    /** True, once, after the Up or the Down key has made a choice. */
    bool takePreviewRequest() noexcept { return std::exchange (previewRequested, false); }

    void showPopup() override;
    bool keyPressed (const juce::KeyPress&) override;

    /** Hands on every change, so that a computer key plays even while an arrow key is held. */
    bool keyStateChanged (bool) override { return false; }

private:
    void show (const juce::String& text, const juce::String& uuid, bool isMissing);
    void addItems();
    void addSubMenu (const SampleMenu::TagSubMenuPair&);
    void selectShownSample();
    bool step (int direction);

    OMB_EditorInterface& editor;
    OMB_SampleComboboxLnF look;
    SampleMenu menu;

    juce::String shownUuid;
    bool shownAsMissing = false;
    int lastSelectedId = 0;
    bool previewRequested = false;
};
