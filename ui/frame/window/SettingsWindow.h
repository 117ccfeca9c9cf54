#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_EditorInterface;

/** The user's options, as rows in five sections. It keeps no state: each row reads the settings store when it is
    painted, and a change is passed on to the instrument and saved at once. Message thread only.
*/
class VDSettingsWindow : public juce::Component
{
public:
    /** An option: its caption on the left and its value on the right. It is named after the caption. */
    class Row : public juce::Component
    {
    public:
        Row (const juce::String& caption, std::function<juce::String()> getValueText,
             std::function<void (Row&)> onClick);

        bool isActive() const { return condition == nullptr || condition(); }
        juce::Rectangle<int> getValueArea() const;

        void paint (juce::Graphics&) override;
        void mouseUp (const juce::MouseEvent&) override;

        const std::function<juce::String()> getValueText;

        /** While this is false the row is dimmed and ignores clicks. */
        std::function<bool()> condition;

    private:
        const std::function<void (Row&)> onClick;
    };

    explicit VDSettingsWindow (OMB_EditorInterface&);

    void paint (juce::Graphics&) override;

private:
    struct Section
    {
        juce::String title;
        int y;
    };

    /** What a switch shows while its setting is on. */
    enum class Sense
    {
        direct,
        inverted
    };

    void addGeneralSection();
    void addNotesSection();
    void addEnvelopesSection();
    void addSamplerSection();
    void addDovixSection();

    void addSection (const juce::String& title);
    Row& addRow (const juce::String& caption, std::function<juce::String()> getValueText,
                 std::function<void (Row&)> onClick);
    Row& addSwitchRow (const juce::String& caption, const char* key, std::function<void (bool)> onChange,
                       Sense = Sense::direct);

    int getZoomPercent() const;
    void showZoomMenu (Row&);
    void showSpectrumMenu (Row&);
    void showMenu (juce::PopupMenu&, Row&, std::function<void (int itemId)> onChoice);

    OMB_EditorInterface& editor;
    std::vector<std::unique_ptr<Row>> rows;
    std::vector<Section> sections;
    int nextY = 0;

    JUCE_DECLARE_NON_COPYABLE (VDSettingsWindow)
};
